#pragma once

#include <string>

#include "engine/view.h"
#include "util/node_ref.h"

// Everyday changes to a node. The target must exist unless a comment says otherwise.
namespace dovra {

// Does nothing without a target.
void SetActiveSafe(const NodeRef& target, bool status);

// The local position.
void SetXPos(const NodeRef& target, float x);
void SetYPos(const NodeRef& target, float y);
void SetPos(const NodeRef& target, float x, float y);

void SetAnchorX(const NodeRef& target, float x);
void SetAnchorY(const NodeRef& target, float y);
// Does nothing without a target.
void SetAnchorPos(const NodeRef& target, float x, float y);

void SetRotationZ(const NodeRef& target, float z);
// Does nothing without a target.
void SetRotation(const NodeRef& target, Vec3 degrees);

// A target without a ui::Text is no error for these.
void SetTextComponent(const NodeRef& target, std::string text);
void SetTextComponent(const NodeRef& target, std::string text, Color color);
// The first text in the target or under it: a button's caption.
void SetTextChildrenComponent(const NodeRef& target, std::string text);
std::string GetTextComponent(const NodeRef& target);

// These put `moved` next to `base`, so that it is drawn right beneath or above it.
void SetUnderSibling(const NodeRef& base, const NodeRef& moved);
void SetOverSibling(const NodeRef& base, const NodeRef& moved);
// Does nothing when the parents differ.
void SwapSibling(const NodeRef& base, const NodeRef& other);

// Makes `child` a child of `parent` that fills it. Does nothing when either is missing.
void SetStretchChild(const NodeRef& parent, const NodeRef& child);

// Moves the target and all under it into one layer.
void SetLayerRecursively(const NodeRef& target, Layer layer);

}  // namespace dovra
