// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal/date_field_scoring.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace punchtally {
namespace {

// Tag and type are filled in only to show that they stay out of the text: a word in either must
// not change a score.
TEST(DateFieldScoring, HaystackJoinsNineFieldsInOrderInSmallLetters) {
  InputDescriptor input;
  input.name = "Name";
  input.id = "ID";
  input.placeholder = "Ph";
  input.aria_label = "Aria";
  input.title = "Tip";
  input.label_text = "Label";
  input.nearby_text = "Near | By";
  input.class_name = "Cls";
  input.value = "Val";
  input.tag = "IGNORED";
  input.type = "IGNORED";
  EXPECT_EQ(date_field_haystack(input), "name id ph aria tip label near | by cls val");

  // Empty fields keep their separators. With only the second and the ninth field set, one space
  // comes before "start" and seven stand between it and the value, eight in all for nine fields.
  InputDescriptor sparse;
  sparse.id = "Start";
  sparse.value = "1/5/2024";
  EXPECT_EQ(date_field_haystack(sparse), " start       1/5/2024");
}

// A case's name as its test name.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& tested) {
  // Works for any case struct with a name member. GoogleTest accepts only letters, digits and
  // underscores here and needs the names within one suite to differ.
  return tested.param.name;
}

// The attributes that decide whether an input may be a date field at all, before its words are
// scored; candidate is the expected answer.
struct FilterCase {
  const char* name;
  const char* type;
  bool visible;
  bool disabled;
  bool read_only;
  bool candidate;
};

// Lets GoogleTest print a case by its name when a check fails; it is looked up in the namespace of
// the case's type.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

// Each table has its own fixture class, because the class fixes the type of the parameter and
// gives the suite its name.
class CandidateFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CandidateFilter, KeepsVisibleWritableTextAndDateInputs) {
  const FilterCase& c = GetParam();
  InputDescriptor input;
  input.type = c.type;
  input.visible = c.visible;
  input.disabled = c.disabled;
  input.read_only = c.read_only;
  EXPECT_EQ(is_date_field_candidate(input), c.candidate);
}

// The type is compared without regard to case, and an empty type passes like text. The last three
// rows each change one flag of the passing "Text" row, so a failure points to the flag that was
// ignored.
INSTANTIATE_TEST_SUITE_P(Inputs, CandidateFilter,
                         ::testing::Values(FilterCase{"Text", "text", true, false, false, true},
                                           FilterCase{"CapitalText", "TEXT", true, false, false, true},
                                           FilterCase{"Date", "Date", true, false, false, true},
                                           FilterCase{"Search", "search", true, false, false, true},
                                           FilterCase{"NoType", "", true, false, false, true},
                                           FilterCase{"TextArea", "textarea", true, false, false, false},
                                           FilterCase{"Hidden", "hidden", true, false, false, false},
                                           FilterCase{"Password", "password", true, false, false, false},
                                           FilterCase{"Checkbox", "checkbox", true, false, false, false},
                                           FilterCase{"Number", "number", true, false, false, false},
                                           FilterCase{"DateTimeLocal", "datetime-local", true, false, false, false},
                                           FilterCase{"Invisible", "text", false, false, false, false},
                                           FilterCase{"Disabled", "text", true, true, false, false},
                                           FilterCase{"ReadOnly", "text", true, false, true, false}),
                         case_name<FilterCase>);

struct ShapeCase {
  const char* name;
  const char* text;
  bool shaped;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class DateShapedText : public ::testing::TestWithParam<ShapeCase> {};

// The text on either side matters as much as the digits: a letter, digit or underscore that
// touches the date spoils it, while brackets, spaces and punctuation do not.
TEST_P(DateShapedText, IsFoundBetweenWordBoundaries) {
  EXPECT_EQ(contains_date_shaped_text(GetParam().text), GetParam().shaped);
}

// A match is one or two digits, a slash or dash, one or two digits, another separator, then two to
// four digits. "1-2-3-4444" passes through its tail "2-3-4444", since a dash is a boundary, but
// "9991/5/2024" fails because the digit before "91" is not. An accented letter counts as part of a
// word; a bullet or a long dash does not. The literals with leading bytes are split because a hex
// escape would otherwise swallow the digit that follows it.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateShapedText,
    ::testing::Values(ShapeCase{"Slashes", "1/5/2024", true}, ShapeCase{"DashesAndShortYear", "01-05-24", true},
                      ShapeCase{"MixedSeparators", "1/5-2024", true}, ShapeCase{"InBrackets", "(12/31/99)", true},
                      ShapeCase{"ThreeDigitYear", "date:3-4-567.", true}, ShapeCase{"Zeros", "0/0/00", true},
                      ShapeCase{"FourNumbers", "1-2-3-4444", true}, ShapeCase{"BetweenWords", "x 11/22/3333 y", true},
                      ShapeCase{"AfterABullet",
                                "\xE2\x80\xA2"
                                "1/5/24",
                                true},
                      ShapeCase{"BeforeADash", "1/5/24\xE2\x80\x93", true},
                      ShapeCase{"ThreeDigitMonth", "123/5/2024", false},
                      ShapeCase{"FourDigitMonth", "9991/5/2024", false}, ShapeCase{"FiveDigitYear", "1/5/20245", false},
                      ShapeCase{"OneDigitYear", "1/5/2", false}, ShapeCase{"NoDay", "1//2024", false},
                      ShapeCase{"LetterBefore", "a1/5/2024", false}, ShapeCase{"UnderscoreBefore", "_1/5/24", false},
                      ShapeCase{"LetterAfter", "1/5/2024a", false}, ShapeCase{"UnderscoreAfter", "1/5/2024_", false},
                      ShapeCase{"AccentedLetterBefore",
                                "\xC3\xA9"
                                "1/5/24",
                                false},
                      ShapeCase{"AccentedLetterAfter", "1/5/24\xC3\xA9", false},
                      ShapeCase{"FormatHint", "mm/dd/yyyy", false}, ShapeCase{"Empty", "", false},
                      ShapeCase{"NoYear", "1/5/", false}),
    case_name<ShapeCase>);

// The scores are given as start first, then end. The haystacks are written in small letters, the
// form in which date_field_haystack delivers them.
struct ScoreCase {
  const char* name;
  const char* haystack;
  DateFieldScores scores;
};

void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.name; }

class DateFieldScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(DateFieldScore, AddsTheWeightsOfTheWordsFound) {
  EXPECT_EQ(score_date_field(GetParam().haystack), GetParam().scores);
}

// Words count inside longer ones, so "calendar" scores as an end through its "end", yet "toward"
// gets nothing for "to". A word counts once however often it comes: "start date start date" stays
// at 8 + 2 = 10. In the last row "start" gives 8, "date" 2 and "punch" 1, which leaves 3 for the
// date-shaped text and makes 14; the end side adds up the same way.
INSTANTIATE_TEST_SUITE_P(
    Haystacks, DateFieldScore,
    ::testing::Values(ScoreCase{"Empty", "", {0, 0}}, ScoreCase{"Calendar", "calendar", {0, 8}},
                      ScoreCase{"Address", "address", {2, 2}}, ScoreCase{"FormControl", "form-control", {2, 2}},
                      ScoreCase{"Start", "start", {8, 0}}, ScoreCase{"From", "from", {8, 0}},
                      ScoreCase{"Begin", "begin", {8, 0}}, ScoreCase{"Thru", "thru", {0, 8}},
                      ScoreCase{"Through", "through", {0, 8}}, ScoreCase{"ToBetweenWords", "a to b", {0, 8}},
                      ScoreCase{"Toward", "toward", {0, 0}}, ScoreCase{"ToDate", "to date", {2, 10}},
                      ScoreCase{"RepeatedWords", "start date start date", {10, 2}},
                      ScoreCase{"ReportWords", "report punch labor", {1, 1}},
                      ScoreCase{"FormatHint", "mm/dd/yyyy", {2, 2}}, ScoreCase{"ShortYearHint", "yy", {2, 2}},
                      ScoreCase{"DateShaped", "01-05-2024", {5, 5}},
                      ScoreCase{"Everything", "start end date punch 1/2/24", {14, 14}}),
    case_name<ScoreCase>);

std::vector<DateFieldCandidate> candidates_with(std::initializer_list<DateFieldScores> scores) {
  std::vector<DateFieldCandidate> candidates;
  for (const DateFieldScores& s : scores) {
    // The size is read before the element is added, so positions run 0, 1, 2 and equal the indexes
    // in the list. In real input they can have gaps, as the test of list positions shows.
    candidates.push_back({candidates.size(), s});
  }
  return candidates;
}

// The choice holds the start's index, then the end's. It has no value when there are fewer than
// two candidates, however high a single one scores.
struct ChoiceCase {
  const char* name;
  std::vector<DateFieldCandidate> candidates;
  std::optional<DateFieldChoice> choice;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class DateFieldChoosing : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DateFieldChoosing, RanksAndFillsIn) { EXPECT_EQ(choose_date_fields(GetParam().candidates), GetParam().choice); }

// Ties go to the earlier candidate, and one input never takes both roles. With {3, 8}, {0, 8}, {0,
// 8} the first takes the start, so the end goes to the second although all three have 8. A score
// of zero wins nothing by itself: with {0, 8}, {0, 0}, {0, 0} the first becomes the end, and the
// start is filled in with the first input left over, index 1.
INSTANTIATE_TEST_SUITE_P(
    Candidates, DateFieldChoosing,
    ::testing::Values(
        ChoiceCase{"NoCandidate", candidates_with({}), std::nullopt},
        ChoiceCase{"SingleCandidate", candidates_with({{10, 2}}), std::nullopt},
        ChoiceCase{"SingleCandidateHighOnBoth", candidates_with({{10, 10}}), std::nullopt},
        ChoiceCase{"NoKeywordsDocumentOrder", candidates_with({{0, 0}, {0, 0}, {0, 0}}), DateFieldChoice{0, 1}},
        ChoiceCase{"EndBeforeStartInThePage", candidates_with({{2, 10}, {10, 2}}), DateFieldChoice{1, 0}},
        ChoiceCase{"FirstOnBothBecomesStart", candidates_with({{10, 10}, {2, 2}}), DateFieldChoice{0, 1}},
        ChoiceCase{"EndFilledIn", candidates_with({{10, 10}, {0, 0}}), DateFieldChoice{0, 1}},
        ChoiceCase{"StartFilledInPastTheEnd", candidates_with({{0, 8}, {0, 0}, {0, 0}}), DateFieldChoice{1, 0}},
        ChoiceCase{"StartFilledInBeforeTheEnd", candidates_with({{0, 0}, {0, 8}, {0, 8}}), DateFieldChoice{0, 1}},
        ChoiceCase{"EqualScoresEarlierWins", candidates_with({{2, 2}, {10, 2}, {10, 2}}), DateFieldChoice{1, 0}},
        ChoiceCase{"EqualEndScoresSkipTheStart", candidates_with({{3, 8}, {0, 8}, {0, 8}}), DateFieldChoice{0, 1}}),
    case_name<ChoiceCase>);

// Three of the five inputs are ruled out: a textarea, a hidden one and a read-only one. The gaps
// they leave show whether position still refers to the full list.
TEST(DateFieldScoring, CandidatesKeepTheirListPositions) {
  std::vector<InputDescriptor> inputs(5);
  for (auto& input : inputs) {
    input.type = "text";
    input.visible = true;
  }
  inputs[0].type = "textarea";
  // The textarea carries the same label as the real start field and comes earlier, so it would win
  // the tie if it were not ruled out.
  inputs[0].label_text = "Start Date";
  inputs[1].label_text = "End Date";
  inputs[2].type = "hidden";
  inputs[3].label_text = "Start Date";
  inputs[4].read_only = true;

  const auto candidates = score_date_field_candidates(inputs);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].position, 1u);
  EXPECT_EQ(candidates[0].scores, (DateFieldScores{2, 10}));
  EXPECT_EQ(candidates[1].position, 3u);
  EXPECT_EQ(candidates[1].scores, (DateFieldScores{10, 2}));
  // The choice indexes the candidates, not the inputs: start 1 is the candidate at position 3, and
  // end 0 the one at position 1. A caller must go through position to reach the input.
  EXPECT_EQ(choose_date_fields(candidates), (DateFieldChoice{1, 0}));
}

// Unlike the haystack, the line keeps capitals, and an empty field still shows its key with
// nothing after the equals sign. The scores are printed as handed in.
TEST(DateFieldScoring, LogLineShowsFieldsUnchanged) {
  InputDescriptor input;
  input.idx = 7;
  input.type = "TEXT";
  input.name = "from";
  input.value = "01-05-2024";
  input.label_text = "Start Date";
  input.placeholder = "";
  EXPECT_EQ(input_candidate_log_line(input, {13, 5}),
            "Input candidate idx=7 type=TEXT name=from id= placeholder= value=01-05-2024 label=Start Date "
            "scores(start=13, end=5)");
}

}  // namespace
}  // namespace punchtally
