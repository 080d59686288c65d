/*
 * Checks that the names which the JSON content gives for views, effects and authored templates can
 * be looked up. NamedIn walks a content folder with its subfolders and gathers the strings held
 * under the given keys. The test has one row per folder and kind of name, and looks each gathered
 * name up in the registry that the row's kind selects. The lookups run while a Stage is alive.
 */
#include "base/files.h"
#include "base/json.h"
#include "engine/scene/template.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

/// The text values of the members whose names contain `key`, anywhere in the files of a content folder.
std::set<std::string> NamedIn(std::string_view folder, std::initializer_list<std::string_view> keys) {
    std::set<std::string> names;
    // An array passes its own member name down to its elements, so {"EffectName": ["A", "B"]}
    // gives both A and B, while an object's members bring their own names. It is a std::function
    // because it calls itself.
    const std::function<void(const Json&, std::string_view)> walk = [&](const Json& value, std::string_view member) {
        if (value.IsObject()) {
            for (const JsonMember& inner : value.AsObject()) {
                walk(inner.Value, inner.Name);
            }
        } else if (value.IsArray()) {
            for (const Json& inner : value.AsArray()) {
                walk(inner, member);
            }
        } else if (value.IsString() && !value.AsString().empty() &&
                   std::ranges::any_of(keys, [&](std::string_view key) { return member == key; })) {
            names.insert(value.AsString());
        }
    };
    // Goes into subfolders too, so the "sim" row also reads what lies in "sim/items".
    const std::function<void(const Path&)> visit = [&](const Path& path) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_directory()) {
                visit(entry.path());
            } else if (entry.path().extension() == ".json") {
                walk(Json::Parse(ReadFile(entry.path())), {});
            }
        }
    };
    visit(ContentDirectory() / folder);
    return names;
}

TEST(NamedArt, EveryViewAndEffectThatDataNamesExists) {
    const test::Stage stage;
    struct Names {
        std::string_view Folder;
        std::initializer_list<std::string_view> Keys;
        enum { View, Effect, Authored } Kind;
    };
    const Names lists[] = {
        {"sim", {"View", "LeftRockView", "RightRockView"}, Names::View},
        {"sim/items", {"EffectName"}, Names::Effect},
        {"catalog", {"AttackHitEffects", "AttackSlashEffects", "SpecialAttackEffect"}, Names::Effect},
        {"catalog", {"BasicAttackVisuals", "SpecialAttackVisuals", "SuperAbilityEffects"}, Names::Authored},
    };
    for (const Names& list : lists) {
        const std::set<std::string> names = NamedIn(list.Folder, list.Keys);
        // Without this, a mistyped key or a folder without matching files would pass, as the loop
        // below would have nothing to check.
        EXPECT_FALSE(names.empty()) << list.Folder;
        for (const std::string& name : names) {
            // Explosions name effects by the same key as entities name views.
            const bool found = list.Kind == Names::View
                                   ? ViewTemplates::Find(EntityViewRef::FromGuid(name)) || Effects::Exists(name)
                               : list.Kind == Names::Effect ? Effects::Exists(name)
                                                            : Templates::Find(name) != nullptr;
            EXPECT_TRUE(found) << list.Folder << " names " << name;
        }
    }
}

} // namespace
} // namespace tussel
