#pragma once

#include "engine/animation/video_stage.h"

namespace tussel {

/// How a still picture of a model is taken.
struct IconView {
    /// Degrees round the model from its front, and above the level.
    float Yaw = -25;
    float Pitch = 12;
    /// At 1 the whole model just fits.
    float Zoom = 1;
    /// The height looked at, from the model's bottom (0) to its top (1).
    float Focus = 0.5f;
    Color Background = Color::CLEAR;
    /// A close-up: when above 0, the picture is this many units high and centred on `LookAt`, whatever that cuts off.
    float Span = 0;
    Vector3 LookAt;
};

/// A posed and framed still from content/pictures.
struct ModelPicture {
    VideoClip::Actor Subject;
    IconView View;

    /// A model's name will do, and shows all of it. Throws JsonError for an unknown name or a bad definition.
    static const ModelPicture& Load(std::string_view name);
};

/// Gives a figure the face that its pose asks for.
void ShowPosedFace(SceneObject& figure);

/// Turns and places the camera so that every mesh within `subject` fills its picture.
void FrameSubject(Camera& camera, SceneObject& subject, const IconView& view);

/// Draws the actor now, in the first pose of its animation. The picture is premultiplied, as a Sprite's painter must
/// return it, and clear when there is no context.
Picture PaintModelIcon(const VideoClip::Actor& actor, int width, int height, const IconView& view = {});

} // namespace tussel
