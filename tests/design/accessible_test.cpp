// What screen readers are told about the fields and the About memo: names from
// the captions beside them with their blanks collapsed, the unit as the angle
// field's description, and the rejected entry said in words.
#include "design/accessible.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(AccessibleTest, NamesAndDescriptionsAreTheCaptionsBesideTheControls) {
  const struct {
    const design::Form* form;
    std::string_view control;
    std::string_view name;
    std::string_view description;         // the text accepted
    std::string_view invalidDescription;  // rejected, red
  } cases[] = {
      // "Значение инволюты X=", Label4's caption as it stands.
      {.form = &design::kForm1,
       .control = "inv",
       .name = "\u0417\u043d\u0430\u0447\u0435\u043d\u0438\u0435 "
               "\u0438\u043d\u0432\u043e\u043b\u044e\u0442\u044b X=",
       .description = "",
       .invalidDescription =
           "\u041d\u0435\u0434\u043e\u043f\u0443\u0441\u0442\u0438\u043c\u043e\u0435 "
           "\u0437\u043d\u0430\u0447\u0435\u043d\u0438\u0435"},
      // "Угол  а =" with one blank, the Cyrillic "а" kept; "(град)" describes it.
      {.form = &design::kForm1,
       .control = "Alfa",
       .name = "\u0423\u0433\u043e\u043b \u0430 =",
       .description = "(\u0433\u0440\u0430\u0434)",
       .invalidDescription = "(\u0433\u0440\u0430\u0434). "
                             "\u041d\u0435\u0434\u043e\u043f\u0443\u0441\u0442\u0438\u043c"
                             "\u043e\u0435 \u0437\u043d\u0430\u0447\u0435\u043d\u0438\u0435"},
      // "Сведения о программе": no caption beside it, a name of its own.
      {.form = &design::kForm2,
       .control = "Memo1",
       .name = "\u0421\u0432\u0435\u0434\u0435\u043d\u0438\u044f \u043e "
               "\u043f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u0435",
       .description = "",
       .invalidDescription =
           "\u041d\u0435\u0434\u043e\u043f\u0443\u0441\u0442\u0438\u043c\u043e\u0435 "
           "\u0437\u043d\u0430\u0447\u0435\u043d\u0438\u0435"},
      // A control without a tie has neither.
      {.form = &design::kForm1,
       .control = "Label5",
       .name = "",
       .description = "",
       .invalidDescription =
           "\u041d\u0435\u0434\u043e\u043f\u0443\u0441\u0442\u0438\u043c\u043e\u0435 "
           "\u0437\u043d\u0430\u0447\u0435\u043d\u0438\u0435"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(design::AccessibleName(*c.form, c.control), c.name);
    EXPECT_EQ(design::AccessibleDescription(*c.form, c.control, false), c.description);
    EXPECT_EQ(design::AccessibleDescription(*c.form, c.control, true), c.invalidDescription);
  }
}

TEST(AccessibleTest, EveryTieNamesControlsOfItsForm) {
  for (const design::AccessibleTie& tie : design::kAccessibleTies) {
    SCOPED_TRACE(tie.control);
    const design::Form& form = tie.form == design::kForm1.name ? design::kForm1 : design::kForm2;
    ASSERT_EQ(form.name, tie.form);
    const auto named = [&](std::string_view name) {
      for (const design::Control& control : form.controls)
        if (control.name == name) return true;
      return false;
    };
    EXPECT_TRUE(named(tie.control));
    EXPECT_TRUE(tie.labelledBy.empty() || named(tie.labelledBy));
    EXPECT_TRUE(tie.describedBy.empty() || named(tie.describedBy));
    EXPECT_NE(tie.labelledBy.empty(), tie.name.empty());  // one source of the name, not two
  }
}

TEST(AccessibleTest, CollapseBlanksLeavesOneBlankBetweenWordsAndNoneAtTheEnds) {
  // clang-format off
  const struct {
    std::string_view text, collapsed;
  } cases[] = {
      {.text = "", .collapsed = ""},
      {.text = "   ", .collapsed = ""},
      {.text = "a", .collapsed = "a"},
      {.text = "  a  b  ", .collapsed = "a b"},
      {.text = "a\t\r\nb", .collapsed = "a b"},  // tabs and line breaks are blanks too
      {.text = "a b", .collapsed = "a b"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(design::CollapseBlanks(c.text), c.collapsed) << c.text;
}

}  // namespace
