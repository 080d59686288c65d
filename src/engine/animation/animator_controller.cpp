/*
 * Turns controller definitions in JSON into state machines, and wraps a bare clip in a controller
 * of one layer and one state. Names become indexes while reading, which fixes the order:
 * parameters first, then all states of a layer, then the transitions between them. A parameter or
 * state name that does not resolve fails at the field where it stands, so a finished controller
 * holds only indexes that were found.
 */
#include "engine/animation/animator_controller.h"

#include "base/text.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/art/art_fields.h"

#include <fmt/core.h>

namespace tussel {
namespace {

using Controller = AnimatorController;
using Kind = AnimatorParameter::Kind;

// In seconds, for a state in a definition without "Fade". The state made from a bare clip does not
// get it and keeps the struct's 0.
constexpr float USUAL_FADE = 0.1f;

int ParameterNamed(const Controller& controller, std::string_view name, const JsonReader& place) {
    const int index = controller.FindParameter(name);
    if (index < 0) {
        place.Fail(fmt::format("\"{}\" is not a parameter", name));
    }
    return index;
}

int StateNamed(const Controller::Layer& layer, std::string_view name, const JsonReader& place) {
    const auto found = std::ranges::find(layer.States, name, &Controller::State::Name);
    if (found == layer.States.end()) {
        place.Fail(fmt::format("\"{}\" is not a state of this layer", name));
    }
    return static_cast<int>(found - layer.States.begin());
}

/// Words that must all hold: "Name", "!Name", "Name>0.5", "Name<0.5", and "@0.8" for an exit time.
Controller::Transition ReadTransition(const Controller& controller, int target, const JsonReader& field) {
    const auto toNumber = [&](std::string_view text) {
        const auto number = ParseNumber<float>(text);
        if (!number) {
            field.Fail(fmt::format("\"{}\" is not a number", text));
        }
        return *number;
    };
    Controller::Transition transition{target};
    // For example, "Grounded !Busy Pace>0.5 @0.8" gives three conditions and an exit time of 0.8.
    // There is one exit time, so a second "@" word replaces the first.
    for (const std::string_view word : Split(field.String(), ' ')) {
        if (word.starts_with('@')) {
            transition.ExitTime = toNumber(word.substr(1));
        } else if (const auto sign = word.find_first_of("<>"); sign != std::string_view::npos) {
            // "Pace>0.5" splits at the sign into parameter "Pace", `Above` true and threshold 0.5.
            // With "<", `Above` is false, which means "not above", so it also holds at exactly
            // 0.5.
            transition.Conditions.push_back({ParameterNamed(controller, word.substr(0, sign), field), word[sign] == '>',
                                             toNumber(word.substr(sign + 1))});
        } else {
            const bool negated = word.starts_with('!');
            // `negated` counts as 1 or 0 here, so it drops just the "!". The threshold stays 0: a
            // bool or trigger that is set has the value 1 and lies above it, a cleared one has 0
            // and does not.
            transition.Conditions.push_back({ParameterNamed(controller, word.substr(negated), field), !negated});
        }
    }
    return transition;
}

// Reads a state without its ways out. "On", "To" and "Then" are allowed here only so that the
// check accepts them; ReadTransitions reads them once every state of the layer has its index.
Controller::State ReadState(const Controller& controller, const std::string& name, const JsonReader& reader) {
    art::AllowOnly(reader, {"Clip", "Length", "Speed", "Fade", "On", "To", "Then"});
    Controller::State state{name};
    if (const auto clip = reader.FindMember("Clip")) {
        state.Clip = &AnimationClip::Load(ArtCatalog::Reference(ArtKind::Clips, *clip));
    }
    // The clip's length is the default, or 1 without a clip. The check comes after that choice, so
    // it covers a clip's own length too.
    state.Length = art::Number(reader, "Length", state.Clip ? state.Clip->Length : 1);
    reader.Require(state.Length > 0, "Length", "must be above 0");
    state.Fade = art::Number(reader, "Fade", USUAL_FADE);
    // A string makes the speed follow a parameter, and the state's fixed speed stays 1. Anything
    // else is read as that fixed speed.
    if (const auto speed = reader.FindMember("Speed"); speed && speed->Value().IsString()) {
        state.SpeedParameter = ParameterNamed(controller, speed->String(), *speed);
    } else {
        state.Speed = art::Number(reader, "Speed", 1);
    }
    return state;
}

// `index` is the state whose definition `reader` holds. It is the target of its "On" entries,
// which belong to the layer, but the source of its "To" and "Then" entries. `leaving` refers into
// `layer.States`, so no state may be added while this runs.
void ReadTransitions(const Controller& controller, Controller::Layer& layer, int index, const JsonReader& reader) {
    auto& leaving = layer.States[index].Transitions;
    art::ForEach(reader, "On", [&](const JsonReader& when) {
        layer.FromAnyState.push_back(ReadTransition(controller, index, when));
    });
    art::ForEachMember(reader, "To", [&](const std::string& target, const JsonReader& ways) {
        art::ForEach(ways, [&](const JsonReader& when) {
            leaving.push_back(ReadTransition(controller, StateNamed(layer, target, ways), when));
        });
    });
    if (const auto then = reader.FindMember("Then")) {
        // It has no conditions: reaching normalised time 1, the end of the first time through, is
        // enough.
        leaving.push_back({.Target = StateNamed(layer, then->String(), *then), .ExitTime = 1});
    }
}

Controller::Layer ReadLayer(const Controller& controller, const JsonReader& reader) {
    Controller::Layer layer;
    art::ForEach(reader, "Mask", [&](const JsonReader& bone) {
        // "Hand*" stands for "HandRight" and "HandLeft". A name without "*" goes in twice, which
        // changes nothing, because Skeleton::Sample only asks whether a bone is in the mask.
        layer.Mask.push_back(ReplaceAll(bone.String(), "*", "Right"));
        layer.Mask.push_back(ReplaceAll(bone.String(), "*", "Left"));
    });
    art::ForEachMember(reader, "States", [&](const std::string& name, const JsonReader& state) {
        layer.States.push_back(ReadState(controller, name, state));
    });
    reader.Require(!layer.States.empty(), "States", "needs at least one");
    // A second pass, because a state may lead to one that is defined after it, whose index does
    // not exist during the first pass.
    art::ForEachMember(reader, "States", [&](const std::string& name, const JsonReader& state) {
        ReadTransitions(controller, layer, StateNamed(layer, name, state), state);
    });
    return layer;
}

std::shared_ptr<Controller> ReadController(const JsonReader& reader) {
    art::AllowOnly(reader, {"Triggers", "MoreTriggers", "Bools", "Floats", "States", "Layers", "Note"});
    auto controller = std::make_shared<Controller>();
    // Parameters declared this way start at 0; only "Floats" bring a default of their own.
    const auto declare = [&](std::string_view field, Kind kind) {
        art::ForEach(reader, field, [&](const JsonReader& name) {
            controller->Parameters.push_back({name.String(), kind});
        });
    };
    declare("Triggers", Kind::Trigger);
    declare("MoreTriggers", Kind::Trigger);
    declare("Bools", Kind::Bool);
    art::ForEachMember(reader, "Floats", [&](const std::string& name, const JsonReader& value) {
        controller->Parameters.push_back({name, Kind::Float, art::ToFloat(value)});
    });
    // The definition itself serves as the first layer, and must come after the parameters, which
    // its states look up. "Mask" is not among the fields allowed at this level, so the first layer
    // moves all bones.
    controller->Layers.push_back(ReadLayer(*controller, reader));
    // The names of further layers are dropped; a layer is known by its index, with the first layer
    // at 0.
    art::ForEachMember(reader, "Layers", [&](const std::string&, const JsonReader& layer) {
        art::AllowOnly(layer, {"Mask", "States"});
        controller->Layers.push_back(ReadLayer(*controller, layer));
    });
    return controller;
}

} // namespace

const AnimatorController& AnimatorController::Load(std::string_view name) {
    // A controller wins over a clip of the same name. A name that is neither also goes this way,
    // so that it is reported as an unknown controller.
    if (ArtCatalog::Has(ArtKind::Controllers, name) || !ArtCatalog::Has(ArtKind::Clips, name)) {
        return *LoadArt<Controller>(ArtKind::Controllers, name, ReadController);
    }
    return *LoadArt<Controller>(ArtKind::Clips, name, [&](const JsonReader&) {
        const AnimationClip& clip = AnimationClip::Load(name);
        auto controller = std::make_shared<Controller>();
        // The state takes the clip's name, so that name also finds the state.
        controller->Layers.push_back({.States = {{std::string(name), &clip, clip.Length}}});
        return controller;
    });
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(Parameters, name, &AnimatorParameter::Name);
    return found == Parameters.end() ? -1 : static_cast<int>(found - Parameters.begin());
}

} // namespace tussel
