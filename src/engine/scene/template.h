#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tussel {

class SceneObject;

/// A function that builds a fresh copy of something into an empty object: `parent.Instantiate(CardTemplate)`.
using Template = std::function<void(SceneObject& root)>;
/// A template that hands back the copy's chief component.
template <class T> using TemplateOf = std::function<T&(SceneObject& root)>;

/// The current world's templates that data refers to by name.
namespace Templates {

void Register(std::string name, Template build);
/// Null for an unknown name.
const Template* Find(std::string_view name);

} // namespace Templates
} // namespace tussel
