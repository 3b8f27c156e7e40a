#include <gtest/gtest.h>

#include "AdifField.h"

namespace vorantis {
namespace {

struct FieldCase {
  const char* name;
  std::string record;
  bool found;
  std::string value;
};

class GetAdifFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(GetAdifFieldTest, ReadsTheFirstTagOfThatName) {
  const FieldCase& c = GetParam();
  std::string value = "untouched";
  EXPECT_EQ(GetAdifField(c.name, c.record, value), c.found) << c.record;
  EXPECT_EQ(value, c.value) << c.record;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, GetAdifFieldTest,
    ::testing::Values(
        FieldCase{"CALL", "<CALL:4>Q1AB<BAND:3>40m\r", true, "Q1AB"},
        FieldCase{"BAND", "<CALL:4>Q1AB<BAND:3>40m\r", true, "40m"},
        FieldCase{"CALL", "<CALL:4:S>Q1AB\r", true, "Q1AB"},
        FieldCase{"CALL", "<CALL:0><BAND:3>40M\r", true, ""},
        FieldCase{"CALL", "<CALL:004>Q1AB\r", true, "Q1AB"},
        // The data stops at the end of the record, closing carriage return included.
        FieldCase{"CALL", "<CALL:10>Q1AB\r", true, "Q1AB\r"},
        // Found but malformed: the value is emptied.
        FieldCase{"CALL", "<CALL:>Q1AB\r", false, ""},
        FieldCase{"CALL", "<CALL:X>Q1AB\r", false, ""}, FieldCase{"CALL", "<CALL:4", false, ""},
        FieldCase{"CALL", "<CALL:4Q1AB\r", false, ""},
        // Lengths beyond 2147483647 make the tag malformed instead of failing the import.
        FieldCase{"CALL", "<CALL:2147483647>Q1AB\r", true, "Q1AB\r"},
        FieldCase{"CALL", "<CALL:2147483648>Q1AB\r", false, ""},
        FieldCase{"CALL", "<CALL:99999999999>Q1AB\r", false, ""},
        FieldCase{"CALL", "<CALL:00000000000000000004>Q1AB\r", true, "Q1AB"},
        // Other names that merely begin alike are not the field.
        FieldCase{"CALL", "<CALLSIGN:4>Q1AB\r", false, "untouched"},
        FieldCase{"BAND", "<BAND_RX:3>40M\r", false, "untouched"},
        FieldCase{"MODE", "<SUBMODE:3>USB\r", false, "untouched"},
        FieldCase{"CALL", "<call:4>Q1AB\r", false, "untouched"},
        // The first occurrence wins, wherever it stands.
        FieldCase{"CALL", "<NOTES:12>see <CALL:2><CALL:4>Q1AB\r", true, "<C"}));

}  // namespace
}  // namespace vorantis
