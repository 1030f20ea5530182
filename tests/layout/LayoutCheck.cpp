/*
 * Examines the UI as it currently stands and returns a list of layout findings, such as clipped or
 * overlapping texts and controls that a touch does not reach. CheckLayout builds a Checker for one
 * run: it brings the layout up to date, then Collect walks the UI once and fills flat lists of
 * drawn elements, intended covers and controls. The checks that follow work from those lists,
 * comparing rects in screen pixels and using the walk's running number as draw order. Findings go
 * through Add, which converts rects to canvas units and drops repeats.
 */
#include "tests/layout/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <utility>

#include "core/amount/NumberTexts.h"
#include "engine/assets/TemplateInstance.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TutorialOverlay.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTree.h"
#include "screens/effects/TutorialUI.h"

namespace tolve::test {
namespace {

using engine::Image;
using engine::RectF;
using engine::SceneObject;
using engine::Text;
using engine::Vec2;

// Fainter than this counts as not shown (a panel fading in or out).
constexpr float kShownAlpha = 0.1f;
// Screen pixels a measurement may be off by: anti-aliased glyph edges and
// the rounding of rects to pixels.
constexpr float kSlack = 1.5f;
constexpr std::string_view kBuiltInCode = "(built in code)";
constexpr std::string_view kEffectsFolder = "templates/effects/";

// Sprites with a decoration at their left end, inside the left slice border.
struct DecoratedSprite {
  // Matched against the end of the sprite's name, so the folders in front of it do not matter.
  std::string_view file;
  bool needsIcon;  // true: an icon goes over it; false: labels keep clear of it
  std::string_view what;
};
constexpr DecoratedSprite kDecorated[] = {
    {"/ui/chip.svg", true, "the chip's glow at its left end is where an icon goes"},
    {"/ui/btn_video.svg", false, "the video button's play badge sits at its left end"},
    {"/ui/btn_done.svg", false, "the beaten button's check mark sits at its left end"},
};

// Rects that do not meet give a size of zero, not a negative one: x spans 0..10 and 20..30 give x0
// = 20, x1 = 10 and a width of 0. Empty() then recognises the result.
RectF Intersect(RectF a, RectF b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
bool Empty(RectF r) { return r.w <= 0 || r.h <= 0; }
// Overlap a player notices: more than the slack both ways.
bool Overlaps(RectF a, RectF b) {
  RectF i = Intersect(a, b);
  return i.w > kSlack && i.h > kSlack;
}
// Each edge may stick out by the slack, so an inner rect that starts 1 pixel left of the outer one
// still counts as inside.
bool Inside(RectF inner, RectF outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// Gives the axis-aligned bounds after the transform, so for a rotated object the result is larger
// than the object itself.
RectF WorldRect(const engine::Transform& t, RectF local) { return t.LocalToWorld().ApplyBounds(local); }

// Where a template instance's node lies: the template's path and the path
// of names from the instance root down to the node.
std::pair<std::string, std::string> Name(const SceneObject* o) {
  // The walk up stops at the instance's owner, whose name is still included, so the path begins
  // with the root's name. Objects outside any template get their full path instead.
  const engine::TemplateInstance* instance = engine::TemplateInstance::Of(o);
  if (!instance) return {std::string(kBuiltInCode), o->Path()};
  std::string path;
  for (const SceneObject* n = o; n; n = n->Parent()) {
    path = path.empty() ? n->Name() : n->Name() + "/" + path;
    if (n == instance->Owner()) break;
  }
  return {instance->Path(), path};
}

// Screen pixels to the canvas's reference units.
RectF ToReference(RectF world, const SceneObject* o) {
  // Positions become relative to the corner of the topmost object above the canvas. With that
  // corner at (0, 0) and a scale of 2, the pixels [200 100 80 40] become [100 50 40 20]. Without a
  // canvas the pixels are returned unchanged.
  const engine::Canvas* canvas = engine::Canvas::Of(o);
  if (!canvas) return world;
  const SceneObject* root = canvas->Owner();
  while (root->Parent()) root = root->Parent();
  const RectF c = root->GetTransform().WorldBounds();
  const float s = canvas->ScaleFactor();
  return {(world.x - c.x) / s, (world.y - c.y) / s, world.w / s, world.h / s};
}

LayoutPlace Place(const SceneObject* o, RectF world) {
  auto [templ, node] = Name(o);
  return {std::move(templ), std::move(node), ToReference(world, o)};
}

// Looks at the whole chain of ancestors, because an effect's parts may sit deep inside its
// template or in another template nested in it.
bool IsEffect(const SceneObject* o) {
  for (const SceneObject* n = o; n; n = n->Parent())
    if (const auto* t = n->GetComponent<engine::TemplateInstance>(); t && t->Path().starts_with(kEffectsFolder))
      return true;
  return false;
}

template <class T>
const T* Shown(const SceneObject& o) {
  const T* c = o.GetComponent<T>();
  return c && c->IsVisible() ? c : nullptr;
}

// Multiplies the graphic's own alpha by the one in the walk's state; images add a multiplier of
// their own. A graphic at 0.5 under a state alpha of 0.1 gives 0.05, which is below kShownAlpha.
float AlphaOf(const engine::Graphic& g, const engine::UiNodeState& state) {
  float a = g.EffectiveColor().a * state.alpha;
  if (const auto* image = dynamic_cast<const Image*>(&g)) a *= image->AlphaMultiplier();
  return a;
}

// CheckControls climbs from the object hit to the first one that passes this test, so handlers on
// components that are not visible must not count.
bool HasPressHandler(const SceneObject* o) {
  for (const auto& c : o->Components()) {
    if (!c->IsVisible()) continue;
    if (dynamic_cast<engine::PointerDownHandler*>(c.get()) || dynamic_cast<engine::PointerUpHandler*>(c.get()) ||
        dynamic_cast<engine::PointerClickHandler*>(c.get()))
      return true;
  }
  return false;
}

bool IsAncestor(const SceneObject* a, const SceneObject* b) { return a != b && b->IsDescendantOf(a); }

// One text or image that can be seen, recorded by Collect. Exactly one of text and image is set.
// The covers are indices into Checker::covers_, in rising order, so two elements lie under the
// same covers when the vectors are equal.
struct Drawn {
  SceneObject* object = nullptr;
  double order = 0;
  engine::UiNodeState state;
  const Text* text = nullptr;
  const Image* image = nullptr;
  RectF world;  // what it draws: a text's glyphs, an image's visible part
  RectF shown;  // the same, less what a mask clips
  bool effect = false;
  std::vector<int> covers;  // the covers over it on purpose
};

// An object that is allowed to lie over others. What is hidden beneath it is not reported as a
// mistake of the layout.
struct Cover {
  SceneObject* object = nullptr;
  double order = 0;
  RectF world;
  const engine::TutorialOverlay* tutorial = nullptr;
  std::string_view reason;

  // The tutorial overlay hides the whole screen apart from its holes, so its own rect is not
  // consulted; other covers hide what lies in their rect.
  bool Hides(Vec2 p) const {
    if (tutorial) {
      for (RectF hole : tutorial->HoleRects())
        if (hole.Contains(p)) return false;
      return true;
    }
    return world.Contains(p);
  }
};

// The tutorial's pointing finger, wherever the highlight chain has put it.
const SceneObject* TutorialFinger() {
  // Null when there is no tutorial, and the finger checks are then skipped.
  const auto* tutorial = engine::Runtime::Get().FindObjectOfType<TOLVE::TutorialUI>();
  return tutorial ? tutorial->tutorialFinger.Get() : nullptr;
}

// A text that shows an amount: a figure with an optional unit suffix, sign,
// count mark or percent sign ("50", "9999.99Zhao", "x12", "35%").
bool IsAmount(const std::string& text) {
  // Built once, on first use, from the list of unit suffixes joined with "|". The whole text must
  // match after markup is stripped: "-3" is an amount, while "3/5" and an empty text are not.
  static const std::regex amount = [] {
    std::string units;
    for (std::string_view u : TOLVE::NumberTexts::kUnitSuffixes) units += (units.empty() ? "" : "|") + std::string(u);
    return std::regex(R"(^\s*[x+\-]?\s*[0-9]+(\.[0-9]+)?\s*()" + units + R"()?%?\s*$)");
  }();
  return std::regex_match(engine::RichText::Strip(text), amount);
}

// The allowed cover this object is, if any.
const AllowedCover* AllowedCoverOf(const SceneObject& o, const SceneObject* finger) {
  // The first matching entry wins. The two tutorial entries are recognised by identity and by
  // component, not by the object's name. For template entries an empty node means the instance
  // root; otherwise the node is written without the root's name, so "Panel/Close" in an instance
  // named Shop is compared as "Shop/Panel/Close".
  const auto [templ, node] = Name(&o);
  const engine::TemplateInstance* instance = engine::TemplateInstance::Of(&o);
  for (const AllowedCover& c : kAllowedCovers) {
    if (c.node == "TutorialFinger") {
      if (&o == finger) return &c;
    } else if (c.node == "TutorialOverlay") {
      const auto* overlay = Shown<engine::TutorialOverlay>(o);
      if (overlay && overlay->IsRaycastTarget()) return &c;
    } else if (c.templ.empty()) {
      // Built in code, not from a template: known by its name.
      if (o.Name() == c.node && !o.GetComponent<engine::TemplateInstance>()) return &c;
    } else if (instance && templ == c.templ) {
      if (c.node.empty() ? instance->Owner() == &o : node == instance->Owner()->Name() + "/" + std::string(c.node))
        return &c;
    }
  }
  return nullptr;
}

// Good for a single run: Run moves the findings out, and the collected lists are not cleared.
class Checker {
 public:
  explicit Checker(const LayoutCheckOptions& options) : options_(options) {}

  std::vector<LayoutFinding> Run() {
    // The order matters. Rects are read after the layout has run, Collect needs finger_ to
    // recognise the finger as a cover, and FindCovers needs the finished list of covers with their
    // final order numbers.
    engine::UiLayout::Run();
    finger_ = TutorialFinger();
    Collect();
    FindCovers();
    CheckTexts();
    CheckOverlaps();
    CheckFinger();
    CheckControls();
    CheckImages();
    return std::move(findings_);
  }

 private:
  void Add(std::string rule, const SceneObject* o, RectF world, const SceneObject* other, RectF otherWorld,
           std::string detail = {}) {
    LayoutFinding f{std::move(rule), Place(o, world), std::nullopt, std::move(detail)};
    if (other) f.other = Place(other, otherWorld);
    // The description serves as the key for repeats. It holds the rule, both places and the
    // detail, with rects rounded to whole units, so the same mistake in two rows at different
    // positions is still reported twice.
    const std::string key = Describe(f);
    if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) return;
    seen_.push_back(key);
    findings_.push_back(std::move(f));
  }

  void Collect() {
    double order = 0;
    const SceneObject* root = nullptr;
    // The tutorial overlay draws after everything else of its root.
    auto endRoot = [&] {
      // A tutorial cover waits with order -1 until its root is finished. If the root's last node
      // has number 40, the cover gets 40.5: above that node and below the next root's first node,
      // which is 41.
      for (Cover& c : covers_)
        if (c.tutorial && c.order < 0) c.order = order + 0.5;
    };
    engine::WalkUi([&](SceneObject& o, const engine::UiNodeState& state) {
      if (state.root != root) {
        endRoot();
        root = state.root;
      }
      order += 1;
      // Being a cover does not end the visit: the object can still be recorded below as a control
      // and as a drawn element.
      if (const AllowedCover* allowed = AllowedCoverOf(o, finger_)) {
        RectF world = o.GetTransform().WorldBounds();
        if (state.clipped) world = Intersect(world, state.clip);
        Cover c{&o, order, world, Shown<engine::TutorialOverlay>(o), allowed->reason};
        if (c.tutorial) c.order = -1;
        covers_.push_back(c);
      }
      // Controls are recorded before the tests for visible content, whose early returns would
      // otherwise lose a control that draws nothing itself but must still take touches.
      for (const auto& component : o.Components()) {
        if (!component->IsVisible()) continue;
        if (dynamic_cast<engine::Button*>(component.get()) || dynamic_cast<engine::Slider*>(component.get()) ||
            dynamic_cast<engine::Switch*>(component.get()) || dynamic_cast<engine::TextField*>(component.get()))
          controls_.push_back({&o, order, state});
      }
      Drawn d;
      d.object = &o;
      d.order = order;
      d.state = state;
      d.effect = IsEffect(&o);
      // Text is tried first. If it is empty or too faint, an image on the same object may be
      // recorded instead; a text without ink ends the visit.
      if (const Text* text = Shown<Text>(o); text && !text->GetText().empty() && AlphaOf(*text, state) >= kShownAlpha) {
        std::optional<RectF> ink = text->InkRect();
        if (!ink) return;
        d.text = text;
        d.world = WorldRect(o.GetTransform(), *ink);
      } else if (const Image* image = Shown<Image>(o); image && AlphaOf(*image, state) >= kShownAlpha) {
        d.image = image;
        // A sliced image counts with its full rect. Other pictures are reduced to their visible
        // part, given as fractions of the picture: in a rect [0 0 100 50], bounds of [0.1 0.2 0.8
        // 0.6] leave [10 10 80 30].
        RectF r = image->GetType() == Image::Type::Sliced ? o.GetTransform().LocalRect() : image->DrawnRect();
        if (const engine::SpritePtr& sprite = image->GetSprite();
            sprite && !sprite->SolidColor() && image->GetType() != Image::Type::Sliced) {
          const RectF v = sprite->VisibleBounds();
          r = {r.x + v.x * r.w, r.y + v.y * r.h, v.w * r.w, v.h * r.h};
        }
        d.world = WorldRect(o.GetTransform(), r);
      } else {
        return;
      }
      // The checks mostly compare the shown rect, cut to the mask and the screen, so parts
      // scrolled out of view raise no findings. The uncut world rect is kept for messages that
      // tell how much room the element takes.
      d.shown = state.clipped ? Intersect(d.world, state.clip) : d.world;
      d.shown = Intersect(d.shown, {0, 0, static_cast<float>(engine::Screen::Width()),
                                    static_cast<float>(engine::Screen::Height())});
      if (Empty(d.shown)) return;
      drawn_.push_back(d);
    });
    endRoot();
  }

  // The covers drawn after the object that hide the point, in order.
  std::vector<int> CoversOver(const SceneObject* o, double order, Vec2 p) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < covers_.size(); ++i) {
      const Cover& c = covers_[i];
      if (c.order <= order || o == c.object || o->IsDescendantOf(c.object) || !c.Hides(p)) continue;
      out.push_back(static_cast<int>(i));
    }
    return out;
  }

  void FindCovers() {
    // The centre stands for the whole element, so an element just touched at its edge by a cover
    // counts as uncovered.
    for (Drawn& d : drawn_) d.covers = CoversOver(d.object, d.order, d.shown.Center());
  }

  // The parent a text is drawn in: its nearest ancestor that draws a
  // picture (a group that draws nothing has no rect a player can see), or
  // the canvas.
  std::pair<const SceneObject*, RectF> FrameOf(const SceneObject* o) const {
    // Uses the image's own alpha and leaves out the one in the walk's state, so a text keeps the
    // same frame while its panel fades.
    for (const SceneObject* p = o->Parent(); p; p = p->Parent()) {
      const Image* image = Shown<Image>(*p);
      if (!image || image->EffectiveColor().a * image->AlphaMultiplier() <= 0) continue;
      return {p, WorldRect(p->GetTransform(), p->GetTransform().LocalRect())};
    }
    const engine::Canvas* canvas = engine::Canvas::Of(o);
    const SceneObject* root = canvas ? canvas->Owner() : o;
    while (root->Parent()) root = root->Parent();
    return {root, root->GetTransform().WorldBounds()};
  }

  void CheckTexts() {
    for (const Drawn& d : drawn_) {
      if (!d.text) continue;
      const RectF own = WorldRect(d.object->GetTransform(), d.object->GetTransform().LocalRect());
      // The test uses the part that shows, while the message gives the size of the whole text,
      // which is what the rect would have to hold.
      if (!Inside(d.shown, own)) {
        Add("text does not fit its rect", d.object, own, nullptr, {},
            "\"" + d.text->GetText() + "\" needs " + Format(ToReference(d.world, d.object)));
      }
      const auto [frame, frameRect] = FrameOf(d.object);
      if (!Inside(d.shown, frameRect)) {
        Add("text is drawn outside its parent's rect", d.object, d.shown, frame, frameRect,
            "\"" + d.text->GetText() + "\"");
      }
      if (options_.readableMinimum && d.covers.empty()) {
        // Converts the drawn size to canvas units: 36 pixels at a scale of 2 are 18 units. With a
        // minimum of 20 that is reported, because it is below 19.5; the half unit leaves room for
        // rounding. Texts under a cover are exempt.
        const float units = static_cast<float>(d.text->DrawnPixelSize()) / d.state.canvasScale;
        if (units < *options_.readableMinimum - 0.5f) {
          char detail[96];
          std::snprintf(detail, sizeof detail, "drawn at %.0f units, below %.0f", units, *options_.readableMinimum);
          Add("text is smaller than readable", d.object, own, nullptr, {},
              "\"" + d.text->GetText() + "\" " + detail);
        }
      }
    }
  }

  // Whether the icon draws anything that shows inside the world rect (its
  // clear parts, such as the middle of a ring, do not count).
  static bool IconShowsIn(const Drawn& d, RectF world) {
    const engine::Transform& t = d.object->GetTransform();
    const RectF local = t.LocalToWorld().Inverse().ApplyBounds(world);
    const RectF r = d.image->DrawnRect();
    if (r.w <= 0 || r.h <= 0) return false;
    return d.image->GetSprite()->ShowsIn({(local.x - r.x) / r.w, (local.y - r.y) / r.h, local.w / r.w, local.h / r.h});
  }

  // Whether a frame drawn after `below` and before `above` hides all of
  // `area` (a panel, a ribbon or a card between a picture and a text).
  bool HiddenBetween(const Drawn& below, const Drawn& above, RectF area) const {
    // Only a nearly opaque sliced image counts as such a frame, and it must hold the area alone;
    // two frames that each hide half are not added up. When the picture is drawn after the text,
    // nothing between them can help.
    if (below.order > above.order) return false;
    for (const Drawn& e : drawn_) {
      if (!e.image || e.order <= below.order || e.order >= above.order) continue;
      if (e.image->GetType() != Image::Type::Sliced || e.state.alpha * e.image->EffectiveColor().a < 0.9f) continue;
      if (Inside(area, e.shown)) return true;
    }
    return false;
  }

  // Sliced frames, plain colour fills and images without a sprite are not icons; CheckOverlaps
  // treats those as backgrounds, which do harm only when drawn after the text.
  static bool IsIcon(const Drawn& d) {
    return d.image && d.image->GetSprite() && !d.image->GetSprite()->SolidColor() &&
           d.image->GetType() != Image::Type::Sliced;
  }

  void CheckOverlaps() {
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
      const Drawn& t = drawn_[i];
      if (!t.text || t.effect) continue;
      for (std::size_t j = 0; j < drawn_.size(); ++j) {
        const Drawn& d = drawn_[j];
        // Elements under different covers are not compared, since a cover on purpose already
        // separates them, as a dialog does with the screen behind it.
        if (i == j || d.effect || d.covers != t.covers) continue;
        // A label on its own button, or any other pair of parent and child, overlaps by design.
        if (IsAncestor(d.object, t.object) || IsAncestor(t.object, d.object)) continue;
        if (!Overlaps(t.shown, d.shown)) continue;
        if (d.text) {
          // The outer loop reaches each pair of texts from both sides; the index test reports it
          // once.
          if (j > i) Add("texts overlap", t.object, t.shown, d.object, d.shown);
        } else if (IsIcon(d)) {
          // A picture drawn first that holds the whole text is its backdrop.
          if (d.order < t.order && Inside(t.shown, d.shown)) continue;
          const RectF both = Intersect(t.shown, d.shown);
          // The rects may overlap where the icon is clear, or where a panel lies between the two.
          // Neither is visible, so neither is reported.
          if (!IconShowsIn(d, both) || HiddenBetween(d, t, both)) continue;
          Add("text overlaps an icon", t.object, t.shown, d.object, d.shown, "\"" + t.text->GetText() + "\"");
        } else if (d.image && d.order > t.order) {
          Add("text is covered by an image", t.object, t.shown, d.object, d.shown, "\"" + t.text->GetText() + "\"");
        }
      }
    }
  }

  // The finger may rest on the control it points at, but never on a price
  // or another amount the player reads before pressing.
  void CheckFinger() {
    // Works apart from covers. A text with the finger over its centre can have the finger among
    // its covers, and CheckOverlaps then skips the pair, so amounts are tested again here.
    const SceneObject* finger = finger_;
    if (!finger || !finger->ActiveInHierarchy()) return;
    const Drawn* f = nullptr;
    for (const Drawn& d : drawn_)
      if (d.object == finger && IsIcon(d)) f = &d;
    if (!f) return;
    for (const Drawn& t : drawn_) {
      if (!t.text || !IsAmount(t.text->GetText()) || !Overlaps(t.shown, f->shown)) continue;
      if (!IconShowsIn(*f, Intersect(t.shown, f->shown))) continue;
      Add("the tutorial finger hides an amount", t.object, t.shown, f->object, f->shown,
          "\"" + t.text->GetText() + "\"");
    }
  }

  struct Control {
    SceneObject* object;
    double order;
    engine::UiNodeState state;
  };

  // If an object has several kinds of control, the first one shown in this sequence decides.
  bool Usable(const Control& c) const {
    const SceneObject& o = *c.object;
    if (const auto* b = Shown<engine::Button>(o)) return b->IsInteractable();
    if (const auto* s = Shown<engine::Slider>(o)) return s->Interactable();
    if (const auto* s = Shown<engine::Switch>(o)) return s->Interactable();
    if (const auto* f = Shown<engine::TextField>(o)) return f->Interactable();
    return false;
  }

  bool InsideCover(const SceneObject* o) const {
    for (const Cover& c : covers_)
      if (o == c.object || o->IsDescendantOf(c.object)) return true;
    return false;
  }

  // Tries real touches on the part of a control that is on screen. Controls that are switched off,
  // out of view or under an intended cover at their centre are skipped.
  void CheckControls() {
    const RectF screen{0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    for (const Control& c : controls_) {
      if (!Usable(c) || !c.state.blocksRaycasts || !c.state.interactable) continue;
      const RectF full = c.object->GetTransform().WorldBounds();
      RectF area = Intersect(c.state.clipped ? Intersect(full, c.state.clip) : full, screen);
      if (Empty(area) || !CoversOver(c.object, c.order, area.Center()).empty()) continue;
      constexpr int kGrid = 4;
      for (int k = 0; k < kGrid * kGrid; ++k) {
        // Takes the centres of a 4 by 4 grid, away from the edges: an area 80 pixels wide that
        // starts at 0 is touched at x = 10, 30, 50 and 70.
        const Vec2 p{area.x + area.w * ((k % kGrid) + 0.5f) / kGrid, area.y + area.h * ((k / kGrid) + 0.5f) / kGrid};
        // A touch often lands on a label or picture inside the control, so the hit is followed up
        // to the nearest object that handles presses, which must be the control itself. A hit on
        // an intended cover is accepted as well.
        SceneObject* hit = engine::Input::Raycast(p);
        SceneObject* target = hit;
        while (target && !HasPressHandler(target)) target = target->Parent();
        if (target == c.object || (hit && InsideCover(hit))) continue;
        char detail[64];
        std::snprintf(detail, sizeof detail, "a touch at (%.0f, %.0f) px", p.x, p.y);
        if (hit) {
          Add("control is covered", c.object, full, hit, hit->GetTransform().WorldBounds(), detail);
        } else {
          Add("control takes no touch", c.object, full, nullptr, {}, detail);
        }
        // One failed point is enough; the others would repeat the same finding with different
        // coordinates.
        break;
      }
    }
  }

  void CheckImages() {
    for (const Drawn& d : drawn_) {
      if (!d.image) continue;
      const engine::SpritePtr& sprite = d.image->GetSprite();
      if (!sprite) {
        // Pictures that are meant as plain fills say their colour; the
        // default white is what an image whose sprite did not load shows.
        if (d.image->GetColor() == engine::Color::White())
          Add("image has no sprite", d.object, d.world, nullptr, {}, "it draws a white box");
        continue;
      }
      for (const DecoratedSprite& deco : kDecorated) {
        if (!sprite->Name().ends_with(deco.file)) continue;
        CheckDecoration(d, deco);
      }
    }
  }

  // Works out the strip that the left slice border takes up and then applies one of two rules:
  // either an icon must be centred on it, or texts must stay off it.
  void CheckDecoration(const Drawn& d, const DecoratedSprite& deco) {
    const engine::Transform& t = d.object->GetTransform();
    const RectF r = t.LocalRect();
    const engine::SpriteBorder b = d.image->Border();
    float left = b.left;
    // When both borders together are wider than the rect, they share the width in proportion: with
    // left 60, right 20 and a width of 40, the left end is 40 * 60 / 80 = 30.
    if (b.left + b.right > r.w && b.left + b.right > 0) left = r.w * b.left / (b.left + b.right);
    const RectF end = WorldRect(t, {r.x, r.y, left, r.h});
    if (deco.needsIcon) {
      for (const Drawn& other : drawn_) {
        // An icon drawn before the decorated image would lie behind it, so it does not count.
        if (&other == &d || !IsIcon(other) || other.order < d.order) continue;
        if (end.Contains(other.shown.Center())) return;
      }
      Add("decoration without its icon", d.object, d.world, nullptr, {}, std::string(deco.what));
      return;
    }
    for (const Drawn& other : drawn_) {
      // Just the texts inside the decorated object are its labels; others that happen to lie there
      // are left to CheckOverlaps.
      if (!other.text || !other.object->IsDescendantOf(d.object)) continue;
      if (Overlaps(other.shown, end))
        Add("text covers a decoration", other.object, other.shown, d.object, end, std::string(deco.what));
    }
  }

  static std::string Format(RectF r) {
    char out[96];
    std::snprintf(out, sizeof out, "[%.0f %.0f %.0f %.0f]", r.x, r.y, r.w, r.h);
    return out;
  }

  LayoutCheckOptions options_;
  const SceneObject* finger_ = nullptr;
  std::vector<Drawn> drawn_;
  std::vector<Cover> covers_;
  std::vector<Control> controls_;
  std::vector<LayoutFinding> findings_;
  std::vector<std::string> seen_;
};

std::string FormatRect(RectF r) {
  char out[96];
  std::snprintf(out, sizeof out, "[x %.0f y %.0f w %.0f h %.0f]", r.x, r.y, r.w, r.h);
  return out;
}

}  // namespace

std::vector<LayoutFinding> CheckLayout(const LayoutCheckOptions& options) { return Checker(options).Run(); }

// Also the key by which Checker::Add recognises repeats, so whatever is left out here no longer
// tells two findings apart.
std::string Describe(const LayoutFinding& f) {
  std::string out = f.rule + ": " + f.place.templ + " " + f.place.node + " " + FormatRect(f.place.rect);
  if (f.other) out += " / " + f.other->templ + " " + f.other->node + " " + FormatRect(f.other->rect);
  if (!f.detail.empty()) out += " (" + f.detail + ")";
  return out;
}

// Several instances of one template give a single entry, because the paths are collected in a set.
std::set<std::string> TemplatesOnScreen() {
  std::set<std::string> out;
  engine::WalkUi([&](SceneObject& o, const engine::UiNodeState&) {
    if (const auto* t = o.GetComponent<engine::TemplateInstance>()) out.insert(t->Path());
  });
  return out;
}

}  // namespace tolve::test
