// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "adif/AdifField.h"
#include "support/CaseNames.h"

namespace vorantis {
namespace {

struct FieldCase {
  const char* Name;
  const char* field;
  std::string record;
  bool found;
  std::string value;
};

class GetAdifFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(GetAdifFieldTest, ReadsTheFirstTagOfThatName) {
  const FieldCase& c = GetParam();
  std::string value = "untouched";
  EXPECT_EQ(GetAdifField(c.field, c.record, value), c.found) << c.record;
  EXPECT_EQ(value, c.value) << c.record;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, GetAdifFieldTest,
    ::testing::Values(
        FieldCase{"CALL among other fields", "CALL", "<CALL:4>Q1AB<BAND:3>40m\r", true, "Q1AB"},
        FieldCase{"BAND among other fields", "BAND", "<CALL:4>Q1AB<BAND:3>40m\r", true, "40m"},
        FieldCase{"a type after the length", "CALL", "<CALL:4:S>Q1AB\r", true, "Q1AB"},
        FieldCase{"length 0", "CALL", "<CALL:0><BAND:3>40M\r", true, ""},
        FieldCase{"leading zeros in the length", "CALL", "<CALL:004>Q1AB\r", true, "Q1AB"},
        // The data stops at the end of the record, closing carriage return included.
        FieldCase{"data stops at the end of the record", "CALL", "<CALL:10>Q1AB\r", true, "Q1AB\r"},
        // Found but malformed: the value is emptied.
        FieldCase{"no length digits", "CALL", "<CALL:>Q1AB\r", false, ""},
        FieldCase{"a letter for the length", "CALL", "<CALL:X>Q1AB\r", false, ""},
        FieldCase{"no closing bracket", "CALL", "<CALL:4", false, ""},
        FieldCase{"no bracket before the data", "CALL", "<CALL:4Q1AB\r", false, ""},
        // Lengths beyond 2147483647 make the tag malformed instead of failing the import.
        FieldCase{"the largest length", "CALL", "<CALL:2147483647>Q1AB\r", true, "Q1AB\r"},
        FieldCase{"a length one above the largest", "CALL", "<CALL:2147483648>Q1AB\r", false, ""},
        FieldCase{"eleven nines", "CALL", "<CALL:99999999999>Q1AB\r", false, ""},
        FieldCase{"twenty digits with leading zeros", "CALL", "<CALL:00000000000000000004>Q1AB\r",
                  true, "Q1AB"},
        // Other names that merely begin alike are not the field.
        FieldCase{"CALLSIGN is not CALL", "CALL", "<CALLSIGN:4>Q1AB\r", false, "untouched"},
        FieldCase{"BAND_RX is not BAND", "BAND", "<BAND_RX:3>40M\r", false, "untouched"},
        FieldCase{"SUBMODE is not MODE", "MODE", "<SUBMODE:3>USB\r", false, "untouched"},
        FieldCase{"lower-case tag names are not found", "CALL", "<call:4>Q1AB\r", false,
                  "untouched"},
        // The first occurrence wins, wherever it stands.
        FieldCase{"the first occurrence wins", "CALL", "<NOTES:12>see <CALL:2><CALL:4>Q1AB\r", true,
                  "<C"}),
    testing::ByCaseName());

}  // namespace
}  // namespace vorantis
