/*
 * Turns the element tree into JSON in two forms that share one property writer: a full listing of
 * every element, and a list of what changed, which also empties the view's change lists. The full
 * listing names parents and targets by name, while the change list refers to elements by id, so a
 * host needs the ids from the listing or from "created" to follow it.
 */
#include "core/view_json.h"

namespace ss {

namespace {

void WriteColor(JsonWriter& out, Color c) {
  out.BeginArray();
  out.Float(c.r);
  out.Float(c.g);
  out.Float(c.b);
  out.Float(c.a);
  out.EndArray();
}

}  // namespace

// Adds members to an object the caller has already opened. A bit counts only if the kind has that
// property: a label with mask 5 (text 1 + active 4) writes both, an image with the same mask
// writes only "active".
void WriteElementProperties(JsonWriter& out, const Element& e, uint32_t mask) {
  const ElementKind kind = e.Kind();
  if ((mask & kChangedText) && kind == ElementKind::Label) {
    out.Key("text");
    out.String(e.Text());
  }
  if ((mask & kChangedColor) && (kind == ElementKind::Label || kind == ElementKind::Button)) {
    out.Key("color");
    WriteColor(out, e.GetColor());
  }
  if (mask & kChangedActive) {
    out.Key("active");
    out.Bool(e.ActiveSelf());
  }
  if ((mask & kChangedShown) && kind == ElementKind::Canvas) {
    out.Key("shown");
    out.Bool(e.Drawing());
  }
  if ((mask & kChangedFill) && kind == ElementKind::Image) {
    out.Key("fill");
    out.Float(e.Fill());
  }
  if ((mask & kChangedValue) && kind == ElementKind::ScrollBar) {
    out.Key("value");
    out.Float(e.Value());
  }
  if ((mask & kChangedVertical) && kind == ElementKind::ScrollView) {
    out.Key("vertical");
    out.Bool(e.VerticalScrolling());
  }
  // Written whole, so a host replaces the element's set and a removed attribute goes away.
  if ((mask & kChangedAttributes) && (!e.Attributes().empty() || mask != ~0u)) {
    // In a change list an empty set is still written, as {}, or the host would keep the last
    // attribute after its removal; the full listing leaves it out.
    out.Key("attrs");
    out.BeginObject();
    for (const auto& [key, value] : e.Attributes()) {
      out.Key(key);
      out.String(value);
    }
    out.EndObject();
  }
}

// Only reads, so changes already marked stay pending for TakeChangesJson.
std::string TreeJson(const ViewBindings& view) {
  JsonWriter out;
  out.BeginObject();
  out.Key("elements");
  out.BeginArray();
  view.ForEach([&](Element& e) {
    out.BeginObject();
    out.Key("id");
    out.Int(e.Id());
    out.Key("name");
    out.String(e.Name());
    out.Key("kind");
    out.String(KindName(e.Kind()));
    out.Key("parent");
    if (e.Parent() != nullptr) {
      out.String(e.Parent()->Name());
    } else {
      out.Null();
    }
    out.Key("style");
    out.String(e.Style());
    if (e.Target() != nullptr) {
      out.Key("target");
      out.String(e.Target()->Name());
    }
    WriteElementProperties(out, e);
    out.EndObject();
  });
  out.EndArray();
  out.EndObject();
  return out.Take();
}

std::string TakeChangesJson(ViewBindings& view) {
  JsonWriter out;
  TakeChangesJson(view, out);
  return out.Take();
}

void TakeChangesJson(ViewBindings& view, JsonWriter& out) {
  out.Clear();
  // Must come before HasChanges: if every change sits under hidden panels, the lists end up empty
  // and nothing is written.
  view.HoldBackHidden();
  if (!view.HasChanges()) {
    return;
  }
  out.BeginObject();
  out.Key("created");
  out.BeginArray();
  for (const auto& c : view.CreatedCopies()) {
    out.BeginObject();
    out.Key("id");
    out.Int(c.copy->Id());
    out.Key("name");
    out.String(c.copy->Name());
    out.Key("template");
    out.Int(c.templ->Id());
    out.Key("parent");
    out.Int(c.parent->Id());
    out.Key("x");
    out.Float(c.x);
    out.Key("y");
    out.Float(c.y);
    out.Key("life");
    out.Float(c.life);
    out.Key("text");
    // Only the first label's text goes with a copy; one without a label gets "".
    const Element* label = c.copy->FirstLabelInChildren();
    out.String(label != nullptr ? label->Text() : std::string());
    out.EndObject();
  }
  out.EndArray();
  out.Key("changed");
  out.BeginArray();
  for (const Element* e : view.Changed()) {
    out.BeginObject();
    out.Key("id");
    out.Int(e->Id());
    WriteElementProperties(out, *e, e->ChangedMask());
    out.EndObject();
  }
  out.EndArray();
  out.Key("destroyed");
  out.BeginArray();
  for (uint32_t id : view.DestroyedCopies()) {
    out.Int(id);
  }
  out.EndArray();
  out.EndObject();
  // Comes last, because the loops above still read the lists and each element's mask.
  view.ClearChanges();
}

}  // namespace ss
