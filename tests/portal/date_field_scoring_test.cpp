#include "portal/date_field_scoring.h"

#include <gtest/gtest.h>

namespace punchtally {
namespace {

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

  InputDescriptor sparse;
  sparse.id = "Start";
  sparse.value = "1/5/2024";
  EXPECT_EQ(date_field_haystack(sparse), " start       1/5/2024");
}

TEST(DateFieldScoring, CandidateFilter) {
  struct Case {
    const char* type;
    bool visible;
    bool disabled;
    bool read_only;
    bool candidate;
  };
  const Case cases[] = {
      {"text", true, false, false, true},
      {"TEXT", true, false, false, true},
      {"Date", true, false, false, true},
      {"search", true, false, false, true},
      {"", true, false, false, true},
      {"textarea", true, false, false, false},
      {"hidden", true, false, false, false},
      {"password", true, false, false, false},
      {"checkbox", true, false, false, false},
      {"number", true, false, false, false},
      {"datetime-local", true, false, false, false},
      {"text", false, false, false, false},
      {"text", true, true, false, false},
      {"text", true, false, true, false},
  };
  for (const Case& c : cases) {
    InputDescriptor input;
    input.type = c.type;
    input.visible = c.visible;
    input.disabled = c.disabled;
    input.read_only = c.read_only;
    EXPECT_EQ(is_date_field_candidate(input), c.candidate)
        << "type=" << c.type << " visible=" << c.visible << " disabled=" << c.disabled << " readOnly=" << c.read_only;
  }
}

TEST(DateFieldScoring, DateShapedText) {
  struct Case {
    const char* text;
    bool shaped;
  };
  const Case cases[] = {
      {"1/5/2024", true},
      {"01-05-24", true},
      {"1/5-2024", true},
      {"(12/31/99)", true},
      {"date:3-4-567.", true},
      {"0/0/00", true},
      {"1-2-3-4444", true},
      {"x 11/22/3333 y", true},
      {"\xE2\x80\xA2"
       "1/5/24",
       true},
      {"1/5/24\xE2\x80\x93", true},
      {"123/5/2024", false},
      {"9991/5/2024", false},
      {"1/5/20245", false},
      {"1/5/2", false},
      {"1//2024", false},
      {"a1/5/2024", false},
      {"_1/5/24", false},
      {"1/5/2024a", false},
      {"1/5/2024_", false},
      {"\xC3\xA9"
       "1/5/24",
       false},
      {"1/5/24\xC3\xA9", false},
      {"mm/dd/yyyy", false},
      {"", false},
      {"1/5/", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(contains_date_shaped_text(c.text), c.shaped) << c.text;
  }
}

TEST(DateFieldScoring, ScoreTable) {
  struct Case {
    const char* haystack;
    DateFieldScores scores;
  };
  const Case cases[] = {
      {"", {0, 0}},
      {"calendar", {0, 8}},
      {"address", {2, 2}},
      {"form-control", {2, 2}},
      {"start", {8, 0}},
      {"from", {8, 0}},
      {"begin", {8, 0}},
      {"thru", {0, 8}},
      {"through", {0, 8}},
      {"a to b", {0, 8}},
      {"toward", {0, 0}},
      {"to date", {2, 10}},
      {"start date start date", {10, 2}},
      {"report punch labor", {1, 1}},
      {"mm/dd/yyyy", {2, 2}},
      {"yy", {2, 2}},
      {"01-05-2024", {5, 5}},
      {"start end date punch 1/2/24", {14, 14}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(score_date_field(c.haystack), c.scores) << c.haystack;
  }
}

std::vector<DateFieldCandidate> candidates_with(std::initializer_list<DateFieldScores> scores) {
  std::vector<DateFieldCandidate> candidates;
  for (const DateFieldScores& s : scores) {
    candidates.push_back({candidates.size(), s});
  }
  return candidates;
}

TEST(DateFieldScoring, ChoiceRankingAndFillIn) {
  struct Case {
    const char* what;
    std::vector<DateFieldCandidate> candidates;
    std::optional<DateFieldChoice> choice;
  };
  const Case cases[] = {
      {"no candidate", candidates_with({}), std::nullopt},
      {"single candidate", candidates_with({{10, 2}}), std::nullopt},
      {"single candidate high on both", candidates_with({{10, 10}}), std::nullopt},
      {"no keywords: document order", candidates_with({{0, 0}, {0, 0}, {0, 0}}), DateFieldChoice{0, 1}},
      {"end before start in the page", candidates_with({{2, 10}, {10, 2}}), DateFieldChoice{1, 0}},
      {"first on both becomes start", candidates_with({{10, 10}, {2, 2}}), DateFieldChoice{0, 1}},
      {"end filled in", candidates_with({{10, 10}, {0, 0}}), DateFieldChoice{0, 1}},
      {"start filled in past the end", candidates_with({{0, 8}, {0, 0}, {0, 0}}), DateFieldChoice{1, 0}},
      {"start filled in before the end", candidates_with({{0, 0}, {0, 8}, {0, 8}}), DateFieldChoice{0, 1}},
      {"equal scores: earlier wins", candidates_with({{2, 2}, {10, 2}, {10, 2}}), DateFieldChoice{1, 0}},
      {"equal end scores skip the start", candidates_with({{3, 8}, {0, 8}, {0, 8}}), DateFieldChoice{0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choose_date_fields(c.candidates), c.choice) << c.what;
  }
}

TEST(DateFieldScoring, CandidatesKeepTheirListPositions) {
  std::vector<InputDescriptor> inputs(5);
  for (auto& input : inputs) {
    input.type = "text";
    input.visible = true;
  }
  inputs[0].type = "textarea";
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
  EXPECT_EQ(choose_date_fields(candidates), (DateFieldChoice{1, 0}));
}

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
