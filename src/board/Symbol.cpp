/*
 * Holds a letter's picture, id and counts, tints and lists its graphics, and makes free-standing
 * copies of it. Init derives the id from the sprite's name through LetterOf. MakeCopy rebuilds the
 * node from the stored look, then CopyState walks both trees together, carrying state over and
 * recording which component matches which, so that the copy's own pointers can be set.
 */
#include "board/Symbol.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace board {

std::string LetterOf(const platform::Sprite& sprite) {
  // Keeps what follows the last slash: "letters/H" gives "H", and a name without a slash is
  // returned whole.
  const std::size_t slash = sprite.name.rfind('/');
  return slash == std::string::npos ? sprite.name : sprite.name.substr(slash + 1);
}

void Symbol::Init(platform::Image& picture, platform::SpritePtr sprite, int count,
                  platform::Graphic* overlay, std::int16_t creationIndex) {
  picture.SetSprite(sprite);
  // A null sprite gives an empty id, which KeyboardSpelling skips when it looks for a letter.
  imageId = sprite ? LetterOf(*sprite) : std::string();
  countInScene = firstCountInScene = count;
  image = &picture;
  disableImage = overlay;
  index = creationIndex;
}

platform::SpritePtr Symbol::GetSprite() const {
  return image ? image->sprite() : nullptr;
}

void Symbol::SetSelected(bool selected) {
  if (!face) return;
  const platform::Color tint = selected ? selectedTint : platform::Color{1, 1, 1, 1};
  // The current alpha is kept, so selecting or releasing a letter in the middle of a fade does not
  // make it jump.
  face->SetColor(tint.WithAlpha(face->color().a));
}

std::vector<platform::Graphic*> Symbol::FadingGraphics() const {
  std::vector<platform::Graphic*> out;
  // The overlay is left out, so a fade over these graphics does not touch it.
  for (platform::Graphic* g : gameObject().GetComponentsInChildren<platform::Graphic>(true))
    if (g != disableImage) out.push_back(g);
  return out;
}

namespace {

// Both trees come from the same template, so nodes and components pair up by position.
void CopyState(const platform::GameObject& from, platform::GameObject& to, bool isRoot,
               std::map<const platform::Component*, platform::Component*>& pairs) {
  // The root is skipped because MakeCopy places it by its world position, rotation and scale under
  // a different parent.
  if (!isRoot) {
    if (const platform::RectTransform* a = from.rectTransform()) {
      platform::RectTransform& b = to.EnsureRectTransform();
      b.SetAnchors(a->anchorMin(), a->anchorMax());
      b.SetPivot(a->pivot());
      b.SetSizeDelta(a->sizeDelta());
      b.SetAnchoredPosition(a->anchoredPosition());
    }
    to.transform().SetLocalScale(from.transform().LocalScale());
    to.transform().SetLocalRotation(from.transform().LocalRotation());
    to.SetActive(from.activeSelf());
  }
  // The shorter list sets the limit, so surplus components on either side are left alone.
  const std::size_t components = std::min(from.components().size(), to.components().size());
  for (std::size_t i = 0; i < components; ++i) {
    platform::Component* a = from.components()[i].get();
    platform::Component* b = to.components()[i].get();
    // Recorded before the graphic test, so components that are not graphics are paired too.
    pairs[a] = b;
    auto* ga = a->AsGraphic();
    auto* gb = b->AsGraphic();
    if (!ga || !gb) continue;
    gb->SetColor(ga->color());
    // Set whatever the source has, so a copy does not catch presses meant for what lies beneath
    // it.
    gb->raycastTarget = false;
    auto* ia = dynamic_cast<platform::Image*>(ga);
    auto* ib = dynamic_cast<platform::Image*>(gb);
    if (ia && ib) ib->SetSprite(ia->sprite());
  }
  const std::size_t children = std::min(from.ChildCount(), to.ChildCount());
  for (std::size_t i = 0; i < children; ++i) CopyState(*from.Child(i), *to.Child(i), false, pairs);
}

}  // namespace

Symbol& Symbol::MakeCopy(platform::GameObject& parent) const {
  const platform::GameObject& source = gameObject();
  platform::GameObject* node = parent.CreateChild(source.name() + " copy");
  // Builds the template's nodes and components first; CopyState creates no children, so without
  // this step it would have only the root to work on.
  if (look) look(*node);
  auto* copy = node->GetComponent<Symbol>();
  if (!copy) copy = &node->AddComponent<Symbol>();

  std::map<const platform::Component*, platform::Component*> pairs;
  CopyState(source, *node, true, pairs);
  // Uses the resolved size, not the source's size delta, which depends on anchors and a parent the
  // copy does not share.
  if (const platform::RectTransform* a = source.rectTransform())
    node->EnsureRectTransform().SetSizeDelta(a->Size());
  node->transform().SetPosition(source.transform().Position());
  node->transform().SetRotation(source.transform().Rotation());
  const platform::Vec3 world = source.transform().LossyScale();
  const platform::Vec3 above = parent.transform().LossyScale();
  // Dividing by the parent's scale keeps the size on screen: a world scale of 0.5 under a parent
  // of 2 gives a local 0.25. An axis where the parent's scale is 0 takes the world value, avoiding
  // a division by zero.
  node->transform().SetLocalScale({above.x ? world.x / above.x : world.x,
                                   above.y ? world.y / above.y : world.y,
                                   above.z ? world.z / above.z : world.z});

  copy->imageId = imageId;
  copy->countInScene = countInScene;
  copy->firstCountInScene = firstCountInScene;
  copy->index = index;
  copy->look = look;
  // Translates a component of the source into its counterpart in the copy. Without a counterpart
  // the result is null, and the casts below pass that null on.
  auto mapped = [&](const platform::Component* c) {
    auto it = pairs.find(c);
    return it == pairs.end() ? nullptr : it->second;
  };
  copy->image = dynamic_cast<platform::Image*>(mapped(image));
  copy->disableImage = dynamic_cast<platform::Graphic*>(mapped(disableImage));
  return *copy;
}

}  // namespace board
