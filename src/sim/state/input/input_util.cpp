/*
 * Packs inputs for travel, picks the source of a character's input, and converts sticks and angles
 * to and from single bytes. GetInput asks the player or the bots, and for a simulation read also
 * writes the outcome to the character. The compress functions and their readers share the two
 * scales below, so both sides must change together.
 */
#include "sim/state/input/input_util.h"

#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"

namespace tussel {
namespace {

constexpr int FULL_STICK = 127;
constexpr int ANGLE_STEPS = 254;

Input ReadFromController(Frame& frame, Character& character) {
    // The player's input comes first, then the bots'; with neither, the character gets an empty
    // input.
    if (frame.FollowsPlayerInput(character)) {
        return frame.GetPlayerInput(character.Fields.Player.Index());
    }
    if (!frame.Bots()) {
        return {};
    }
    Input input = frame.Bots()->GetInputForBot(frame, character);
    input.ControlledByBot = true;
    return input;
}

} // namespace

Bytes Input::Encode() const {
    SimBitStream stream;
    // Encode and Decode must both set this before touching the stream, or they would not agree on
    // the layout.
    stream.InputMode = true;
    stream.Write(*this);
    return std::move(stream).ToBytes();
}

Input Input::Decode(ByteView bytes) {
    if (bytes.empty()) {
        return {};
    }
    SimBitStream stream(bytes);
    stream.InputMode = true;
    return stream.Read<Input>();
}

Input InputUtil::GetInput(Frame& frame, Character& character, CallOrigin origin) {
    const Input input = ReadFromController(frame, character);
    if (origin == CallOrigin::Sim) {
        // A player's forced rotation is left unapplied here. The test for 0 matters because
        // GetForceRotation would turn it into an angle just below zero, not into no rotation.
        if (input.ControlledByBot && input.ForceRotationAngle != 0) {
            character.Transform2D.Rotation = FPUtil::ForwardRotation(GetForceRotation(input));
        }
        character.Fields.WasControlledByBotSystemLastFrame = input.ControlledByBot;
    }
    return input;
}

FixedVector2 InputUtil::GetMovementInput(Frame& frame, Character& character, CallOrigin origin) {
    return GetMovement(GetInput(frame, character, origin));
}

FixedVector2 InputUtil::GetMovement(const Input& input) {
    return {Fixed(input.MovementX) / FULL_STICK, Fixed(input.MovementY) / FULL_STICK};
}

FixedVector2 InputUtil::GetForceRotation(const Input& input) {
    // Undoes the offset of 1 from CompressAngle: byte 1 is angle 0, and byte 128 is 127 / 254 of a
    // turn, which is pi.
    const Fixed angle = Fixed(input.ForceRotationAngle - 1) / ANGLE_STEPS * Fixed::TWO_PI;
    return {FixedMath::Cos(angle), FixedMath::Sin(angle)};
}

std::int8_t InputUtil::CompressMovement(Fixed axis) {
    // Clamping first keeps the product within the signed byte: an axis of 1.5 becomes 1 and then
    // 127.
    return static_cast<std::int8_t>((FixedMath::Clamp(axis, -1, 1) * FULL_STICK).ToInt());
}

std::uint8_t InputUtil::CompressAngle(Fixed radians) {
    // The first remainder can be negative, so a turn is added and the remainder taken again: -pi /
    // 2 becomes 3 pi / 2.
    const Fixed withinTurn = (radians % Fixed::TWO_PI + Fixed::TWO_PI) % Fixed::TWO_PI;
    // The added 1 keeps 0 free to mean no rotation, so an angle of 0 is stored as 1.
    return static_cast<std::uint8_t>((withinTurn / Fixed::TWO_PI * ANGLE_STEPS).ToInt() + 1);
}

} // namespace tussel
