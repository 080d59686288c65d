#pragma once

#include "engine/host/drive_script.h"
#include "engine/host/offscreen_host.h"

#include <functional>
#include <optional>

namespace tussel {

/// Works a game by script, only as a player could: it reads the texts on the screen, and touches and presses keys.
class Driver {
public:
    /// Screenshots with a relative name go into `shotFolder`.
    Driver(OffscreenHost& host, Path shotFolder);

    /// When set, each shot also adds the texts that it shows to this file, a line each shot.
    Path ShotTexts;

    /// Every verb with its words and what it does, a line each.
    static std::string DescribeVerbs();

    /// Throws DriveError at the first step that fails or during which an error is logged.
    void Run(const std::vector<DriveStep>& steps);
    void Run(std::string_view script) { Run(ParseDriveScript(script, "script")); }

private:
    struct Verb;
    static const std::vector<Verb>& Verbs();
    static const Verb& VerbOf(const DriveStep& step);
    static void Check(const std::vector<DriveStep>& steps);

    void Perform(const std::vector<DriveStep>& steps);
    /// `during` leads the failure, to say where in the step the error came.
    void FailIfErrorLogged(const DriveStep& step, std::string_view during = {}) const;
    /// Runs the step's body, or else single frames, until the condition holds.
    void Await(const DriveStep& step, const std::function<bool()>& condition);
    void Tap(Vector2 point);
    void TapWhenFound(const DriveStep& step, const std::function<std::optional<Vector2>()>& find);
    void Drag(Vector2 from, Vector2 to, Seconds duration);
    void TouchAtRandom(const DriveStep& step);

    OffscreenHost& m_host;
    Path m_shotFolder;
    std::optional<std::string> m_firstError;
    Subscription m_log;
};

} // namespace tussel
