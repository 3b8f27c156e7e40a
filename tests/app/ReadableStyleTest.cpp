// SPDX-License-Identifier: GPL-3.0-or-later
// The radio buttons' indicators in the window's style: readable in a dark
// colour scheme, as the style draws them in a light one.
#include <QImage>
#include <QPalette>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

#include "ReadableStyle.h"

namespace {

// A scheme like qt6ct's "darker".
QPalette DarkScheme() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x33, 0x33, 0x33));
  dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
  dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
  return dark;
}

// An unticked radio button of Style in Colours, drawn on its window's colour.
QImage UntickedRadio(QStyle& Style, const QPalette& Colours) {
  QRadioButton radio(QStringLiteral("40M"));
  radio.setStyle(&Style);
  radio.setPalette(Colours);
  radio.setAutoFillBackground(true);
  radio.resize(75, 29);
  return radio.grab().toImage();
}

// How far the lightness of the indicator's pixels goes from the window's.
int IndicatorContrast(QStyle& Style, const QPalette& Colours) {
  const QImage image = UntickedRadio(Style, Colours);
  QRadioButton radio;
  radio.resize(75, 29);
  QStyleOptionButton option;
  option.initFrom(&radio);
  const QRect indicator = Style.subElementRect(QStyle::SE_RadioButtonIndicator, &option, &radio);
  const int window = Colours.color(QPalette::Window).lightness();
  int contrast = 0;
  for (int y = indicator.top(); y <= indicator.bottom(); ++y)
    for (int x = indicator.left(); x <= indicator.right(); ++x)
      contrast = std::max(contrast, std::abs(image.pixelColor(x, y).lightness() - window));
  return contrast;
}

}  // namespace

class ReadableStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // Fusion alone draws an unticked indicator hardly lighter than a dark
  // window (15 levels of lightness apart).
  void untickedIndicatorStandsOutInADarkScheme() {
    vorantis::ReadableStyle readable(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(vorantis::IsDarkScheme(DarkScheme()));
    QVERIFY(IndicatorContrast(readable, DarkScheme()) >= 80);
  }

  void lightSchemeKeepsTheStylesLook() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    vorantis::ReadableStyle readable(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    QVERIFY(!vorantis::IsDarkScheme(light));
    QCOMPARE(UntickedRadio(readable, light), UntickedRadio(*fusion, light));
  }
};

QTEST_MAIN(ReadableStyleTest)
#include "ReadableStyleTest.moc"
