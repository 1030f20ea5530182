// The engine's own component types, as templates name them, with their
// properties.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Style.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/ScreenFlash.h"
#include "engine/motion/Animator.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TutorialOverlay.h"

namespace engine {
namespace {

// An enumeration value by its name; the error lists the names there are.
template <class E>
E Choose(const Properties& p, std::string_view key, std::initializer_list<std::pair<const char*, E>> names) {
  // GetString marks the key as read, and raises a TemplateError when it is missing or not a text.
  // The comparison below is exact, so "simple" does not match "Simple".
  const std::string given = p.GetString(key);
  std::string known;
  for (const auto& [name, value] : names) {
    if (given == name) return value;
    // The list of names grows as the loop passes those that do not match, so it is complete only
    // when nothing matched. For an image type of "Tiled" the message ends in "'Tiled' is none of
    // Simple, Sliced, Filled".
    known += (known.empty() ? "" : ", ") + std::string(name);
  }
  // Fail never returns, which is why the function can end without a value. A new early exit here
  // would need its own return.
  p.Fail(key, "'" + given + "' is none of " + known);
}

// The enumeration is given explicitly because it cannot be deduced from nested braces. A new
// alignment needs a row here before templates can use it.
Alignment ReadAlignment(const Properties& p, std::string_view key) {
  return Choose<Alignment>(p, key,
                           {{"UpperLeft", Alignment::UpperLeft},
                            {"UpperCenter", Alignment::UpperCenter},
                            {"UpperRight", Alignment::UpperRight},
                            {"MiddleLeft", Alignment::MiddleLeft},
                            {"MiddleCenter", Alignment::MiddleCenter},
                            {"MiddleRight", Alignment::MiddleRight},
                            {"LowerLeft", Alignment::LowerLeft},
                            {"LowerCenter", Alignment::LowerCenter},
                            {"LowerRight", Alignment::LowerRight}});
}

// [left, right, top, bottom], or one number for all four.
Padding ReadPadding(const Properties& p, std::string_view key) {
  // An absent key gives a default Padding, while a list of any length other than 4 or 1 raises an
  // error. For example [8] pads all four sides by 8.
  if (p.Has(key)) {
    std::vector<float> v = p.GetFloats(key);
    // The order here is left, right, top, bottom, which is not the order of an image's "border"
    // (left, top, right, bottom).
    if (v.size() == 4) return {v[0], v[1], v[2], v[3]};
    if (v.size() == 1) return {v[0], v[0], v[0], v[0]};
    p.Fail(key, "expected [left, right, top, bottom]");
  }
  return {};
}

// Shared by the binders of components derived from Graphic. Alpha is applied after the colour, so
// when a template gives both, the separate alpha is set last.
void BindGraphic(Graphic& g, const Properties& p) {
  if (p.Has("color")) g.SetColor(p.GetColor("color"));
  if (p.Has("alpha")) g.SetAlpha(p.GetFloat("alpha"));
  if (p.Has("raycastTarget")) g.SetRaycastTarget(p.GetBool("raycastTarget"));
}

// The properties common to linear and grid layouts. Spacing is left to the callers, because it is
// one number for a linear layout and a pair for a grid.
void BindLayout(LayoutGroup& l, const Properties& p) {
  if (p.Has("padding")) l.SetPadding(ReadPadding(p, "padding"));
  if (p.Has("alignment")) l.SetChildAlignment(ReadAlignment(p, "alignment"));
}

void BindLinear(LinearLayout& l, const Properties& p) {
  BindLayout(l, p);
  if (p.Has("spacing")) l.SetSpacing(p.GetFloat("spacing"));
  if (p.Has("stretchChildren")) l.SetStretchChildren(p.GetBool("stretchChildren"));
}

// One clip: "scaleFrom"/"scaleTo" ([x, y, z]) and/or "alphaFrom"/"alphaTo".
AnimatorState ReadState(const Properties& s) {
  // Starts from the defaults of AnimatorState, so what the entry leaves out keeps them; only
  // "name" is required.
  AnimatorState state;
  state.name = s.GetString("name");
  if (s.Has("duration")) state.duration = s.GetFloat("duration");
  if (s.Has("ease")) state.ease = s.GetEase("ease");
  // Giving either end switches the scale animation on, and the end not given keeps its default.
  // The alpha pair below works the same way.
  if (s.Has("scaleFrom") || s.Has("scaleTo")) {
    state.animatesScale = true;
    if (s.Has("scaleFrom")) state.scaleFrom = s.GetVec3("scaleFrom");
    if (s.Has("scaleTo")) state.scaleTo = s.GetVec3("scaleTo");
  }
  if (s.Has("alphaFrom") || s.Has("alphaTo")) {
    state.animatesAlpha = true;
    if (s.Has("alphaFrom")) state.alphaFrom = s.GetFloat("alphaFrom");
    if (s.Has("alphaTo")) state.alphaTo = s.GetFloat("alphaTo");
  }
  // An entry obtained through Item keeps its own record of read keys, which the check on the
  // enclosing properties does not see. Without this call a misspelt key inside a state would pass
  // silently. It must come after the last read, or valid keys would be reported as unknown.
  s.RequireAllRead();
  return state;
}

}  // namespace

// Each Register call claims the name and sets how to create and find the type; the chained Bind
// then adds a binder to that same entry. Binders touch only what the template states, so absent
// keys leave the component as it was constructed.
void RegisterEngineComponents() {
  using R = ComponentRegistry;
  R::Register<Canvas>("Canvas").Bind([](Canvas& c, const Properties& p) {
    if (p.Has("referenceSize")) c.SetReferenceSize(p.GetVec2("referenceSize"));
    if (p.Has("sortOrder")) c.SetSortOrder(p.GetInt("sortOrder"));
  });
  // Types registered without a binder have no properties of their own, so a key given for one of
  // them stays unread.
  R::Register<SafeArea>("SafeArea");
  R::Register<RectMask>("RectMask");
  R::Register<InputBlocker>("InputBlocker");
  R::Register<CanvasGroup>("CanvasGroup").Bind([](CanvasGroup& g, const Properties& p) {
    if (p.Has("alpha")) g.SetAlpha(p.GetFloat("alpha"));
    if (p.Has("interactable")) g.SetInteractable(p.GetBool("interactable"));
    if (p.Has("blocksRaycasts")) g.SetBlocksRaycasts(p.GetBool("blocksRaycasts"));
  });

  R::Register<Image>("Image").Bind([](Image& img, const Properties& p) {
    BindGraphic(img, p);
    // The sprite comes before the border and the native size, since the border check below asks
    // the image for its sprite.
    if (p.Has("sprite")) img.SetSprite(p.GetSprite("sprite"));
    // Nine-slice borders come with the sprite (its file states them); a use
    // that slices differently overrides them for this image alone, in
    // native pixels [left, top, right, bottom] as the art notes list them.
    if (p.Has("border")) {
      std::vector<float> b = p.GetFloats("border");
      if (b.size() != 4) p.Fail("border", "expected [left, top, right, bottom]");
      if (!img.GetSprite()) p.Fail("border", "an image without a sprite has no borders");
      // SpriteBorder takes its sides in another order than the template lists them, so the second
      // and fourth numbers change places. A template's [10, 20, 30, 40] becomes SpriteBorder{10,
      // 40, 30, 20}.
      img.OverrideBorder(SpriteBorder{b[0], b[3], b[2], b[1]});
    }
    if (p.Has("type"))
      img.SetType(Choose<Image::Type>(
          p, "type", {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}}));
    if (p.Has("preserveAspect")) img.SetPreserveAspect(p.GetBool("preserveAspect"));
    if (p.Has("fillMethod"))
      img.SetFillMethod(Choose<Image::FillMethod>(p, "fillMethod",
                                                  {{"Horizontal", Image::FillMethod::Horizontal},
                                                   {"Vertical", Image::FillMethod::Vertical},
                                                   {"Radial360", Image::FillMethod::Radial360}}));
    if (p.Has("fillOrigin"))
      img.SetFillOrigin(Choose<Image::FillOrigin>(p, "fillOrigin",
                                                  {{"Left", Image::FillOrigin::Left},
                                                   {"Right", Image::FillOrigin::Right},
                                                   {"Bottom", Image::FillOrigin::Bottom},
                                                   {"Top", Image::FillOrigin::Top}}));
    if (p.Has("fillClockwise")) img.SetFillClockwise(p.GetBool("fillClockwise"));
    if (p.Has("fillAmount")) img.SetFillAmount(p.GetFloat("fillAmount"));
    if (p.Has("alphaMultiplier")) img.SetAlphaMultiplier(p.GetFloat("alphaMultiplier"));
    // An action rather than a stored setting: false does the same as leaving the key out. It stays
    // last so that the sprite and any border override are already in place.
    if (p.Has("nativeSize") && p.GetBool("nativeSize")) img.SetNativeSize();
  });

  R::Register<Text>("Text").Bind([](Text& t, const Properties& p) {
    BindGraphic(t, p);
    // A named text style gives what the text does not state itself.
    if (p.Has("style")) {
      const TextStyle& style = p.GetTextStyle("style");
      // BindGraphic has already applied the text's own colour, so the style must not replace it.
      // Size and weight follow the same rule: with a style size of 24 and "fontSize" 30, the style
      // is skipped and 30 is set further down.
      if (style.color && !p.Has("color")) t.SetColor(*style.color);
      if (style.bold && !p.Has("bold")) t.SetBold(*style.bold);
      if (style.fontSize && !p.Has("fontSize")) t.SetFontSize(*style.fontSize);
    }
    if (p.Has("text")) t.SetText(p.GetString("text"));
    if (p.Has("fontSize")) t.SetFontSize(p.GetFloat("fontSize"));
    if (p.Has("bold")) t.SetBold(p.GetBool("bold"));
    if (p.Has("alignment")) t.SetAlignment(ReadAlignment(p, "alignment"));
    if (p.Has("wrap")) t.SetWrap(p.GetBool("wrap"));
    if (p.Has("lineSpacing")) t.SetLineSpacing(p.GetFloat("lineSpacing"));
    if (p.Has("richText")) t.SetRichText(p.GetBool("richText"));
    if (p.Has("shrinkToFit")) t.SetShrinkToFit(p.GetBool("shrinkToFit"));
  });

  R::Register<Button>("Button").Bind([](Button& b, const Properties& p) {
    if (p.Has("interactable")) b.SetInteractable(p.GetBool("interactable"));
    // Any component derived from Graphic will do, such as an Image or a Text. If the reference
    // names no component, the node is asked for its Graphic.
    if (p.Has("target")) b.SetTargetGraphic(p.GetComponent<Graphic>("target"));
    // SetTints takes all three colours at once, so those the template omits are passed back with
    // their current values.
    if (p.Has("normalTint") || p.Has("pressedTint") || p.Has("disabledTint")) {
      b.SetTints(p.Has("normalTint") ? p.GetColor("normalTint") : b.NormalTint(),
                 p.Has("pressedTint") ? p.GetColor("pressedTint") : b.PressedTint(),
                 p.Has("disabledTint") ? p.GetColor("disabledTint") : b.DisabledTint());
    }
  });

  R::Register<ScrollView>("ScrollView").Bind([](ScrollView& s, const Properties& p) {
    if (p.Has("content")) s.SetContent(p.GetNode("content"));
    if (p.Has("inertia")) s.SetInertia(p.GetBool("inertia"));
  });
  R::Register<VerticalLayout>("VerticalLayout").Bind([](VerticalLayout& l, const Properties& p) { BindLinear(l, p); });
  R::Register<HorizontalLayout>("HorizontalLayout").Bind([](HorizontalLayout& l, const Properties& p) {
    BindLinear(l, p);
  });
  // BindLinear does not fit here: a grid's "spacing" is [x, y], not a single number.
  R::Register<GridLayout>("GridLayout").Bind([](GridLayout& g, const Properties& p) {
    BindLayout(g, p);
    if (p.Has("cellSize")) g.SetCellSize(p.GetVec2("cellSize"));
    if (p.Has("spacing")) g.SetSpacing(p.GetVec2("spacing"));
    if (p.Has("columns")) g.SetColumns(p.GetInt("columns"));
  });
  R::Register<ContentSizeFitter>("ContentSizeFitter").Bind([](ContentSizeFitter& f, const Properties& p) {
    // SetFit takes both directions together, so a direction not given is filled in from the
    // component.
    bool width = p.Has("fitWidth") ? p.GetBool("fitWidth") : f.FitWidth();
    bool height = p.Has("fitHeight") ? p.GetBool("fitHeight") : f.FitHeight();
    f.SetFit(width, height);
  });

  R::Register<Slider>("Slider").Bind([](Slider& s, const Properties& p) {
    float min = p.Has("min") ? p.GetFloat("min") : s.MinValue();
    float max = p.Has("max") ? p.GetFloat("max") : s.MaxValue();
    // The check runs on the final pair, including a bound taken from the component. A template
    // that gives only "min" therefore fails if it exceeds the slider's present maximum.
    if (min > max) p.Fail("min", "the minimum is above the maximum");
    // The two bounds are set one at a time, in the order that never puts the minimum above the
    // maximum in between. Going from 0..1 to 5..10, the maximum moves first (0..10, then 5..10).
    // Going from 0..1 to -10..-5, the minimum moves first (-10..1, then -10..-5).
    if (min > s.MaxValue()) {
      s.SetMaxValue(max);
      s.SetMinValue(min);
    } else {
      s.SetMinValue(min);
      s.SetMaxValue(max);
    }
    if (p.Has("wholeNumbers")) s.SetWholeNumbers(p.GetBool("wholeNumbers"));
    // Set after the range and the whole-number flag, so that the value meets the final settings
    // and not the earlier ones.
    if (p.Has("value")) s.SetValueWithoutNotify(p.GetFloat("value"));
    if (p.Has("interactable")) s.SetInteractable(p.GetBool("interactable"));
    if (p.Has("fill")) s.SetFillRect(p.GetNode("fill"));
    if (p.Has("handle")) s.SetHandleRect(p.GetNode("handle"));
  });
  R::Register<Switch>("Switch").Bind([](Switch& s, const Properties& p) {
    if (p.Has("on")) s.SetIsOnWithoutNotify(p.GetBool("on"));
    if (p.Has("interactable")) s.SetInteractable(p.GetBool("interactable"));
    if (p.Has("onObject")) s.SetOnObject(p.GetNode("onObject"));
    if (p.Has("offObject")) s.SetOffObject(p.GetNode("offObject"));
    if (p.Has("knob")) s.SetKnob(p.GetNode("knob"));
  });
  R::Register<TextField>("TextField").Bind([](TextField& f, const Properties& p) {
    // A negative limit is raised to 0 before the cast, because -1 as std::size_t would become an
    // enormous number. The limit is set ahead of the value below.
    if (p.Has("characterLimit")) f.SetCharacterLimit(static_cast<std::size_t>(std::max(0, p.GetInt("characterLimit"))));
    if (p.Has("value")) f.SetValue(p.GetString("value"));
    // In a text field "text" is a reference to the Text component, while the characters themselves
    // are given by "value".
    if (p.Has("text")) f.SetTextComponent(p.GetComponent<Text>("text"));
    if (p.Has("placeholder")) f.SetPlaceholder(p.GetComponent<Text>("placeholder"));
    if (p.Has("interactable")) f.SetInteractable(p.GetBool("interactable"));
  });
  R::Register<TutorialOverlay>("TutorialOverlay").Bind([](TutorialOverlay& o, const Properties& p) {
    BindGraphic(o, p);
    if (p.Has("softness")) o.SetSoftness(p.GetFloat("softness"));
  });
  R::Register<HighlightMarker>("HighlightMarker").Bind([](HighlightMarker& m, const Properties& p) {
    // One number here, unlike the padding of a layout, which may be a list.
    if (p.Has("padding")) m.SetPadding(p.GetFloat("padding"));
  });

  R::Register<DebugConsole>("DebugConsole");
  R::Register<ScreenFlash>("ScreenFlash");

  R::Register<Animator>("Animator").Bind([](Animator& a, const Properties& p) {
    if (p.Has("states")) {
      // Each entry becomes a temporary Properties that lives until AddState has returned, and
      // ReadState copies out what it needs.
      for (std::size_t i = 0; i < p.Count("states"); ++i) a.AddState(ReadState(p.Item("states", i)));
    }
    if (p.Has("entry")) {
      std::string entry = p.GetString("entry");
      // The states must be added before this test, or every entry name they define would be
      // refused. The name is moved away only after the message can no longer need it.
      if (!a.HasState(entry)) p.Fail("entry", "no state named '" + entry + "'");
      a.SetEntryState(std::move(entry));
    }
  });
}

}  // namespace engine
