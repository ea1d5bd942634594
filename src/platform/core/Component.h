#pragma once

#include "platform/core/Object.h"

namespace platform {

class GameObject;
class Graphic;
class ILayoutController;
class IClipper;
class Transform;
class RectTransform;

// Behaviour attached to a node. The engine calls the hooks in the usual order: Awake when first
// active, OnEnable/OnDisable as it turns on and off, Start before its first Update, Update and
// LateUpdate each frame, OnDestroy when the node goes (at the end of the frame).
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  RectTransform* rectTransform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // What the canvas needs to know of a component, found once when it is attached rather than
  // by a cast per node per frame.
  Graphic* AsGraphic() const { return graphic_; }
  ILayoutController* AsLayoutController() const { return layout_; }
  bool IsClipper() const { return clipper_; }

  // Engine notifications that every component may receive.
  virtual void OnApplicationPause(bool /*pause*/) {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The rect of the node changed size (layout, anchors); graphics rebuild their mesh.
  virtual void OnRectChanged() {}

 private:
  friend class GameObject;
  friend class ComponentRunner;
  GameObject* owner_ = nullptr;
  Graphic* graphic_ = nullptr;
  ILayoutController* layout_ = nullptr;
  bool clipper_ = false;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
};

}  // namespace platform
