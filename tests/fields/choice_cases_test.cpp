// The shared choice cases without a window: the linked fields over fake
// fields, the View menu's choices set directly, so that a fault the window
// tests find can be told apart from one of the fields' own rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "computation/utf8.h"
#include "fields/linked_fields.h"
#include "tests/support/choice_cases.h"
#include "tests/support/fake_field.h"

namespace fields::testing {
namespace {

Color ColorOf(const FakeField& field) {
  if (!field.color()) return Color::WindowText;
  return *field.color() == TextColor::Red ? Color::Red : Color::Black;
}

void ExpectShown(const FakeField& field, const Shown& want, const char* when) {
  EXPECT_EQ(field.text(), want.text) << when << ": " << field.name();
  EXPECT_EQ(ColorOf(field), want.color) << when << ": " << field.name() << " not " << want;
}

class LinkedFieldsChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LinkedFieldsChoiceTest, ShowsTheTextsOfTheChoice) {
  const ChoiceCase& c = GetParam();
  SetLog log;
  FakeField Alfa("Alfa", std::string(kAlfaAtStart.text), log);
  FakeField inv("inv", std::string(kInvAtStart.text), log);
  LinkedFields fields(Alfa, inv, SeparatorsOf(c.locale));
  Alfa.onTextChanged([&] { fields.AlfaChange(); });
  inv.onTextChanged([&] { fields.invChange(); });

  fields.setChoice(c.choice);
  EXPECT_TRUE(log.empty()) << "nothing is computed before anything is typed";
  ExpectShown(Alfa, kAlfaAtStart, "after the choice");
  ExpectShown(inv, kInvAtStart, "after the choice");

  FakeField& edited = c.field == Edited::Alfa ? Alfa : inv;
  if (c.pasted) {
    edited.userEdit(std::string(c.keys));
  } else {
    // Each key adds one code point, or Backspace takes the last one away.
    std::string typed;
    for (const char32_t key : CodePoints(c.keys)) {
      if (key == U'\b') {
        while (!typed.empty() && (static_cast<unsigned char>(typed.back()) & 0xC0) == 0x80)
          typed.pop_back();
        if (!typed.empty()) typed.pop_back();
      } else {
        char bytes[4];
        typed.append(bytes, static_cast<std::size_t>(computation::EncodeUtf8(key, bytes)));
      }
      edited.userEdit(typed);
    }
  }
  ExpectShown(Alfa, c.Alfa, "after the keys");
  ExpectShown(inv, c.inv, "after the keys");
  if (!c.then) return;
  fields.setChoice(*c.then);
  EXPECT_EQ(fields.choice(), *c.then);
  ExpectShown(Alfa, c.AlfaThen, "after the second choice");
  ExpectShown(inv, c.invThen, "after the second choice");
}

INSTANTIATE_TEST_SUITE_P(Rows, LinkedFieldsChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fields::testing
