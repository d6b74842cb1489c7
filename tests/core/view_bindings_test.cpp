#include "core/view_bindings.h"

#include <gtest/gtest.h>

#include "core/view_json.h"

namespace ss {
namespace {

TEST(ViewBindings, ChangesAreTrackedOnceAndClearedByTheHost) {
  ViewBindings view;
  Element& root = view.Create("root", ElementKind::Group, nullptr);
  Element& label = view.Create("label", ElementKind::Label, &root);
  Element& image = view.Create("image", ElementKind::Image, &root);
  view.ClearChanges();
  label.SetText("a");
  label.SetText("b");
  image.SetFill(1.4f);
  EXPECT_EQ(image.Fill(), 1.0f);
  image.SetFill(-0.2f);
  EXPECT_EQ(image.Fill(), 0.0f);
  EXPECT_EQ(view.Changed().size(), 2u);
  const std::string json = TakeChangesJson(view);
  EXPECT_NE(json.find("\"text\":\"b\""), std::string::npos);
  EXPECT_EQ(TakeChangesJson(view), "");  // an idle frame costs the host nothing
  label.SetText("b");                    // no change, no mark
  EXPECT_FALSE(view.HasChanges());
}

TEST(ViewBindings, ClickRunsEveryBoundCommandAndActiveFollowsAncestors) {
  ViewBindings view;
  Element& panel = view.Create("panel", ElementKind::Canvas, nullptr);
  Element& button = view.Create("button", ElementKind::Button, &panel);
  int a = 0, b = 0;
  button.OnClick([&] { ++a; });
  button.OnClick([&] { ++b; });
  button.Click();
  EXPECT_EQ(a + b, 2);
  panel.SetActive(false);
  EXPECT_FALSE(button.ActiveInHierarchy());
  EXPECT_TRUE(button.ActiveSelf());
}

TEST(ViewBindings, CopiesLiveForTheirClipLengthAndAreReportedToTheHost) {
  ViewBindings view;
  Element& parent = view.Create("parent", ElementKind::Group, nullptr);
  Element& templ = view.Create("tmpl", ElementKind::Template, nullptr);
  view.Create("tmplLabel", ElementKind::Label, &templ);
  view.SetClipLength(templ, 1.0f);
  view.ClearChanges();
  Element& copy = view.Instantiate(templ, parent, 3, 4, 0.0f, templ.ClipLength());
  copy.FirstLabelInChildren()->SetText("+7");
  const std::string copyName = copy.Name();
  const uint32_t copyId = copy.Id();
  const std::string made = TakeChangesJson(view);
  // Elements are named by number in change lists; a copy carries its name too.
  EXPECT_NE(made.find("\"template\":" + std::to_string(templ.Id())), std::string::npos);
  EXPECT_NE(made.find("\"name\":\"" + copyName + "\""), std::string::npos);
  EXPECT_NE(made.find("\"text\":\"+7\""), std::string::npos);
  view.DestroyExpired(0.99f);
  EXPECT_EQ(view.LiveCopies(), 1u);
  view.DestroyExpired(1.0f);
  EXPECT_EQ(view.LiveCopies(), 0u);
  EXPECT_EQ(view.Find(copyName), nullptr);
  EXPECT_NE(TakeChangesJson(view).find("\"destroyed\":[" + std::to_string(copyId) + "]"),
            std::string::npos);
  // A copy made and destroyed between two looks is never reported.
  view.Instantiate(templ, parent, 0, 0, 2.0f, 0.5f);
  view.DestroyExpired(3.0f);
  EXPECT_EQ(TakeChangesJson(view), "");
}

// Expired copies are kept for the next copy of their template: the new one must look freshly
// made (the template's text, its own names), and the old names must be gone.
TEST(ViewBindings, AReusedCopyLooksFreshlyMadeUnderItsNewName) {
  ViewBindings view;
  Element& a = view.Create("a", ElementKind::Group, nullptr);
  Element& b = view.Create("b", ElementKind::Group, nullptr);
  Element& templ = view.Create("tmpl", ElementKind::Template, nullptr);
  view.Create("tmplLabel", ElementKind::Label, &templ).SetText("template");
  templ.SetAttribute("role", "note");
  Element& first = view.Instantiate(templ, a, 0, 0, 0.0f, 1.0f);
  first.FirstLabelInChildren()->SetText("+1");
  first.SetAttribute("role", "alert");
  first.SetAttribute("item", "Electrical Switches");
  const std::string firstName = first.Name();
  Element& longer = view.Instantiate(templ, a, 0, 0, 0.0f, 5.0f);
  view.DestroyExpired(1.0f);  // only the first has run out
  EXPECT_EQ(view.LiveCopies(), 1u);
  EXPECT_EQ(view.Find(firstName), nullptr);
  EXPECT_EQ(view.Find(firstName + "/tmplLabel"), nullptr);

  Element& second = view.Instantiate(templ, b, 5, 6, 2.0f, 1.0f);
  EXPECT_NE(second.Name(), firstName);
  EXPECT_EQ(second.Parent(), &b);
  EXPECT_EQ(a.Children(), std::vector<Element*>{&longer});
  EXPECT_EQ(view.Find(second.Name()), &second);
  ASSERT_NE(second.FirstLabelInChildren(), nullptr);
  EXPECT_EQ(second.FirstLabelInChildren()->Text(), "template");
  EXPECT_EQ(view.Find(second.Name() + "/tmplLabel"), second.FirstLabelInChildren());
  EXPECT_EQ(second.Kind(), ElementKind::Group);
  EXPECT_TRUE(second.ActiveSelf());
  // The template's attributes only; an attribute set on the copy again is set afresh.
  EXPECT_EQ(second.Attributes(), (ElementAttributes{{"role", "note"}}));
  second.SetAttribute("item", "Computer Chips");
  EXPECT_EQ(second.Attributes(), (ElementAttributes{{"role", "note"}, {"item", "Computer Chips"}}));
  // The longer-lived copy made first is destroyed after the later, shorter one.
  view.DestroyExpired(3.0f);
  EXPECT_EQ(view.LiveCopies(), 1u);
  EXPECT_EQ(view.Find(longer.Name()), &longer);
  view.DestroyExpired(5.0f);
  EXPECT_EQ(view.LiveCopies(), 0u);
}

// What the host reads holds back the changes inside a hidden panel until the panel shows, and
// never mentions a floating text that rose and ended inside one.
TEST(ViewBindings, ChangesInsideAHiddenPanelWaitUntilItShows) {
  ViewBindings view;
  Element& screen = view.Create("screen", ElementKind::Group, nullptr);
  Element& panel = view.Create("panel", ElementKind::Canvas, &screen);
  Element& inner = view.Create("inner", ElementKind::Canvas, &panel);
  Element& bar = view.Create("bar", ElementKind::Image, &inner);
  Element& label = view.Create("label", ElementKind::Label, &panel);
  Element& outside = view.Create("outside", ElementKind::Label, &screen);
  Element& templ = view.Create("tmpl", ElementKind::Template, nullptr);
  view.Create("tmplLabel", ElementKind::Label, &templ);
  panel.SetDrawing(false);
  TakeChangesJson(view);

  bar.SetFill(0.5f);
  label.SetText("a");
  view.Instantiate(templ, panel, 0, 0, 0.0f, 1.0f);
  EXPECT_EQ(TakeChangesJson(view), "");  // nothing the player could see
  bar.SetFill(0.75f);
  label.SetText("b");
  outside.SetText("c");
  const std::string seen = TakeChangesJson(view);
  EXPECT_NE(seen.find("\"text\":\"c\""), std::string::npos);
  EXPECT_EQ(seen.find("\"text\":\"b\""), std::string::npos);
  EXPECT_EQ(seen.find("fill"), std::string::npos);
  EXPECT_EQ(view.HeldBackCount(), 2u);
  view.DestroyExpired(1.0f);
  EXPECT_EQ(TakeChangesJson(view), "");  // the hidden copy's end is not news either

  panel.SetDrawing(true);
  const std::string shown = TakeChangesJson(view);
  EXPECT_NE(shown.find("\"shown\":true"), std::string::npos);
  EXPECT_NE(shown.find("\"text\":\"b\""), std::string::npos);
  EXPECT_NE(shown.find("\"fill\":0.75"), std::string::npos);
  EXPECT_EQ(view.HeldBackCount(), 0u);
  EXPECT_EQ(TakeChangesJson(view), "");

  // A panel inside a hidden one holds back its own change too.
  panel.SetDrawing(false);
  TakeChangesJson(view);
  inner.SetDrawing(false);
  EXPECT_EQ(TakeChangesJson(view), "");
  panel.SetDrawing(true);
  EXPECT_NE(TakeChangesJson(view).find("\"shown\":false"), std::string::npos);
}

}  // namespace
}  // namespace ss
