// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a text is an ADIF log at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorantis {

// Looks for an ADIF tag in a text given in consecutive pieces, its lines
// joined (CR and LF bytes left out, as the records are read): a field tag
// ("<", a name of letters, digits and "_", ":", a digit, as in "<CALL:5")
// or "<EOH>" or "<EOR>", in any letter case. A log with no record is still
// an ADIF log when it holds one (an empty LoTW report has its header); a
// text without any (a PDF, a README, a program) is not.
class AdifTagFinder {
 public:
  void Add(std::string_view Piece);
  bool Found() const { return found_; }

 private:
  // The end of the last piece, where a tag may begin that the next one ends.
  std::string carry_;
  std::string joined_;  // the piece without its line ends
  bool found_ = false;
};

}  // namespace vorantis
