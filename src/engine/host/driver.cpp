/*
 * Performs a tree of DriveSteps on an offscreen host. The whole tree is first checked against a
 * table of verbs, and then each step calls its verb's function, which typically changes the shared
 * input state and lets the host run frames so that the game reacts. Waiting is polling: a
 * condition is tested between frames until it holds or the host's clock passes a deadline. A log
 * handler keeps the first error, and the test after each step turns it into a DriveError that
 * names the step.
 */
#include "engine/host/driver.h"

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/host/key_fingers.h"
#include "engine/input/device_input.h"
#include "engine/input/screen.h"
#include "engine/ui/controls/pointer_router.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"

namespace tussel {
namespace {

// Taps and drags share this id, so a script that holds fingers down with `touch` during them has
// to use other ids.
constexpr int TAP_FINGER = 99;
constexpr float PATIENCE_SECONDS = 30;
constexpr float BACK_KEY_CHANCE = 0.15f;
/// Pure chance seldom finds a small button, so some taps go to a text that shows.
constexpr float TEXT_TAP_CHANCE = 0.4f;
/// A swipe moves a stick in a match, and scrolls a list in a menu.
constexpr float SWIPE_CHANCE = 0.15f;
constexpr float LONGEST_SWIPE_SECONDS = 1.0f;
constexpr float LONGEST_PAUSE_SECONDS = 0.6f;
/// Longer than any wait for a match or a download, so that only a screen that offers nothing to touch trips it.
constexpr Seconds LONGEST_WITHOUT_CONTROLS{60};

[[noreturn]] void Fail(const DriveStep& step, std::string_view problem) {
    throw DriveError(fmt::format("{}: {}: {}", step.Place, step.Verb, problem));
}

float Number(const DriveStep& step, std::size_t word) {
    const auto number = ParseNumber<float>(step.Words.at(word));
    // Written as a negated "less than" so that NaN is refused too, since it fails every
    // comparison. The bound also keeps the casts to int elsewhere in range.
    if (!number || !(std::abs(*number) < 1e6f)) {
        Fail(step, fmt::format("\"{}\" is not a number", step.Words[word]));
    }
    return *number;
}

Vector2 Point(const DriveStep& step, std::size_t word) {
    return {Number(step, word), Number(step, word + 1)};
}

/// What a player can read and reach, front first, each on one line.
std::vector<VisibleText> UncoveredTexts() {
    auto texts = VisibleTexts();
    std::erase_if(texts, [](const VisibleText& text) { return text.IsCovered; });
    for (VisibleText& text : texts) {
        // A label broken over two lines can so be matched by a script's one-line text, and
        // ListTexts keeps one text to a line.
        std::ranges::replace(text.Text, '\n', ' ');
    }
    return texts;
}

/// The frontmost text that is exactly this, or else the frontmost that contains it.
std::optional<Vector2> FindText(std::string_view wanted) {
    const auto texts = UncoveredTexts();
    // The exact match goes first: with "Play online" in front of "Play", a script that asks for
    // "Play" gets the second, though the first contains it.
    auto found = std::ranges::find(texts, wanted, &VisibleText::Text);
    if (found == texts.end()) {
        found = std::ranges::find_if(texts, [wanted](const VisibleText& text) { return Contains(text.Text, wanted); });
    }
    return found == texts.end() ? std::nullopt : std::optional(found->Area.Center());
}

// Empty while the object does not exist or has no RectTransform, which TapWhenFound takes as a
// reason to go on waiting.
std::optional<Vector2> FindObject(std::string_view name) {
    const SceneObject* object = World::Current().FindObject(name);
    const RectTransform* rect = object ? object->Find<RectTransform>() : nullptr;
    return rect ? std::optional(rect->ScreenRect().Center()) : std::nullopt;
}

std::string ListTexts(std::string_view separator) {
    std::string list;
    for (const VisibleText& text : UncoveredTexts()) {
        list +=
            fmt::format("\"{}\" at {:.0f} {:.0f}{}", text.Text, text.Area.Center().x, text.Area.Center().y, separator);
    }
    return list;
}

void PressKey(const DriveStep& step) {
    constexpr std::pair<std::string_view, Key> KEYS[] = {
        {"back", Key::Back}, {"backspace", Key::Backspace}, {"enter", Key::Enter}};
    const auto key = std::ranges::find(KEYS, step.Words[0], &std::pair<std::string_view, Key>::first);
    if (key == std::end(KEYS)) {
        Fail(step, "there is no such key");
    }
    DeviceInput::Current().PressKey(key->second);
}

// Runs no frame itself, so several keys can be set before the game sees them in the next step that
// lets time pass. They stay held until a `release`.
void HoldKey(const DriveStep& step, bool down) {
    for (const std::string& name : step.Words) {
        const auto key = EnumFromName<FingerKey>(name);
        if (!key) {
            Fail(step, "there is no such key");
        }
        KeyFingers::Current().SetKey(*key, down);
    }
}

/// Whether a tap somewhere on a fine grid over the screen would reach a control, or the match's sticks are out.
bool ShowsAControl() {
    if (KeyFingers::Current().Targets().StickCenter) {
        return true;
    }
    constexpr int COLUMNS = 40;
    constexpr int ROWS = 24;
    const Vector2 size = Screen::Size();
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // The half puts the point in the middle of its cell. On a screen of 1920x1080 the
            // cells are 48 by 45 pixels, and the first point is 24, 22.5.
            const Vector2 cell{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
            if (ControlAt(cell * size / Vector2(COLUMNS, ROWS))) {
                return true;
            }
        }
    }
    return false;
}

// The returned function refers to the step and does not copy it, so it must not outlive the step.
// It searches the screen afresh at each call.
std::function<bool()> Shows(const DriveStep& step) {
    return [&step] { return FindText(step.Words[0]).has_value(); };
}

std::function<bool()> IsInScene(const DriveStep& step) {
    return [&step] { return World::Current().SceneName() == step.Words[0]; };
}

} // namespace

struct Driver::Verb {
    std::string_view Name;
    /// Optional words are in brackets.
    std::string_view Words;
    std::string_view Help;
    // A plain function pointer, so an entry's lambda can capture nothing and gets the driver as an
    // argument.
    void (*Perform)(Driver& driver, const DriveStep& step);
};

const std::vector<Driver::Verb>& Driver::Verbs() {
    using Step = const DriveStep&;
    // Words is not just help: Check counts its parts between blanks, and the brackets among them.
    // A blank or bracket added there changes what scripts may pass, which is why the choices of
    // `key` are joined by bars.
    static const std::vector<Verb> verbs = {
        {"wait", "SECONDS", "lets time pass", [](Driver& d, Step s) { d.m_host.Run(Seconds(Number(s, 0))); }},
        {"wait-text", "TEXT [SECONDS]", "waits, 30 s at most, until a text on screen contains TEXT",
         [](Driver& d, Step s) { d.Await(s, Shows(s)); }},
        {"wait-gone", "TEXT [SECONDS]", "waits until none does",
         [](Driver& d, Step s) { d.Await(s, std::not_fn(Shows(s))); }},
        {"wait-scene", "NAME [SECONDS]", "waits for a scene", [](Driver& d, Step s) { d.Await(s, IsInScene(s)); }},
        {"tap-text", "TEXT [SECONDS]", "waits for the text to stand still, and taps it",
         [](Driver& d, Step s) { d.TapWhenFound(s, [&s] { return FindText(s.Words[0]); }); }},
        {"tap-object", "NAME [SECONDS]", "the same for a control without text, by its object's name",
         [](Driver& d, Step s) { d.TapWhenFound(s, [&s] { return FindObject(s.Words[0]); }); }},
        {"tap", "X Y", "taps a point, in pixels from the bottom left", [](Driver& d, Step s) { d.Tap(Point(s, 0)); }},
        {"touch", "ID X Y", "puts a finger down, or moves it",
         [](Driver& d, Step s) {
             // The frame that follows shows the finger to the game before the next line of the
             // script can move or lift it.
             DeviceInput::Current().PlaceFinger(static_cast<int>(Number(s, 0)), Point(s, 1));
             d.m_host.Step();
         }},
        {"lift", "ID", "lifts it",
         [](Driver& d, Step s) {
             DeviceInput::Current().LiftFinger(static_cast<int>(Number(s, 0)));
             d.m_host.Step();
         }},
        {"drag", "X Y X Y SECONDS", "swipes from one point to another",
         [](Driver& d, Step s) { d.Drag(Point(s, 0), Point(s, 2), Seconds(Number(s, 4))); }},
        {"monkey", "SEED COUNT",
         "taps and swipes at random, and now and then presses back; fails if a screen offers nothing to touch for a "
         "minute",
         [](Driver& d, Step s) { d.TouchAtRandom(s); }},
        {"key", "back|backspace|enter", "presses a key",
         [](Driver& d, Step s) {
             PressKey(s);
             d.m_host.Step();
         }},
        {"hold", "KEY [KEY]", "holds W, A, S, D, Up, Left, Down, Right, Space or E",
         [](Driver&, Step s) { HoldKey(s, true); }},
        {"release", "KEY [KEY]", "lets it go", [](Driver&, Step s) { HoldKey(s, false); }},
        {"type", "TEXT", "types into the field that has the focus",
         [](Driver& d, Step s) {
             DeviceInput::Current().Type(s.Words[0]);
             d.m_host.Step();
         }},
        {"minimise", "SECONDS", "sends the game to the background for a while",
         [](Driver& d, Step s) { d.m_host.Minimise(Seconds(Number(s, 0))); }},
        {"texts", "", "prints the texts on screen", [](Driver&, Step) { fmt::print("{}", ListTexts("\n")); }},
        {"shot", "FILE.png", "saves a screenshot",
         [](Driver& d, Step s) {
             d.m_host.Screenshot().SavePng(d.m_shotFolder / s.Words[0]);
             if (!d.ShotTexts.empty()) {
                 AppendToFile(d.ShotTexts, fmt::format("{}: {}\n", s.Words[0], ListTexts("; ")));
             }
         }},
        {"repeat", "COUNT", "runs the lines up to `end` so many times",
         [](Driver& d, Step s) {
             // The count is cut to a whole number, so 2.9 runs the body twice, and zero or less
             // skips it.
             for (int left = static_cast<int>(Number(s, 0)); left > 0; --left) {
                 d.Perform(s.Body);
             }
         }},
        {"until-text", "TEXT [SECONDS]", "runs the lines up to `end` until the text shows",
         [](Driver& d, Step s) { d.Await(s, Shows(s)); }},
        {"until-scene", "NAME [SECONDS]", "the same, until the scene has loaded",
         [](Driver& d, Step s) { d.Await(s, IsInScene(s)); }},
        {"if-text", "TEXT", "runs the lines up to `end` if the text shows",
         [](Driver& d, Step s) {
             // Looks once and does not wait, so a text that is still to come counts as absent.
             if (Shows(s)()) {
                 d.Perform(s.Body);
             }
         }},
    };
    return verbs;
}

Driver::Driver(OffscreenHost& host, Path shotFolder)
    : m_host(host), m_shotFolder(std::move(shotFolder)), m_log(Log::Subscribe([this](const LogEntry& entry) {
          // Later errors are dropped, as they may only follow from the first. Nothing clears the
          // field, so once it is set, each further step of this driver fails.
          if (entry.IsError() && !m_firstError) {
              m_firstError = entry.Message;
          }
      })) {}

std::string Driver::DescribeVerbs() {
    std::string lines;
    for (const Verb& verb : Verbs()) {
        lines += fmt::format("  {:<30}{}\n", fmt::format("{} {}", verb.Name, verb.Words), verb.Help);
    }
    // The parser replaces an include by the steps of its file, so it has no entry in the table and
    // is added by hand.
    return lines + fmt::format("  {:<30}{}\n", "include FILE", "runs another script");
}

void Driver::Run(const std::vector<DriveStep>& steps) {
    // A misspelt verb or a wrong number of words in the last line is thus found before the first
    // step touches the game. Bad numbers and key names come to light only when their step runs.
    Check(steps);
    Perform(steps);
}

const Driver::Verb& Driver::VerbOf(const DriveStep& step) {
    const auto verb = std::ranges::find(Verbs(), step.Verb, &Verb::Name);
    if (verb == Verbs().end()) {
        Fail(step, "there is no such verb");
    }
    return *verb;
}

void Driver::Check(const std::vector<DriveStep>& steps) {
    for (const DriveStep& step : steps) {
        const std::string_view words = VerbOf(step).Words;
        const auto most = words.empty() ? 0 : std::ssize(Split(words, ' '));
        // For "TEXT [SECONDS]" the most is 2 words and one bracket makes the least 1. For "X Y"
        // both are 2.
        if (std::ssize(step.Words) > most || std::ssize(step.Words) < most - std::ranges::count(words, '[')) {
            Fail(step, fmt::format("expected {}", words.empty() ? "nothing more" : words));
        }
        // Goes into the body whether or not it will ever run, as under an `if-text`.
        Check(step.Body);
    }
}

void Driver::Perform(const std::vector<DriveStep>& steps) {
    for (const DriveStep& step : steps) {
        VerbOf(step).Perform(*this, step);
        // Inside a block this runs for the inner step first, so the failure names the line that
        // was at work and not the block around it.
        FailIfErrorLogged(step);
    }
}

void Driver::FailIfErrorLogged(const DriveStep& step, std::string_view during) const {
    if (m_firstError) {
        Fail(step, fmt::format("{}an error was logged: {}", during, *m_firstError));
    }
}

// The condition is tested before anything runs, so if it already holds, neither the body nor a
// frame does. The wait verbs have an empty body and so pass one frame a round. The deadline is
// looked at only between rounds, so a long body can overrun it.
void Driver::Await(const DriveStep& step, const std::function<bool()>& condition) {
    const Seconds deadline =
        m_host.GetClock().Monotonic() + Seconds(step.Words.size() > 1 ? Number(step, 1) : PATIENCE_SECONDS);
    while (!condition()) {
        if (m_host.GetClock().Monotonic() >= deadline) {
            Fail(step, fmt::format("gave up on \"{}\"; the scene {} shows {}", step.Words[0],
                                   World::Current().SceneName(), ListTexts("; ")));
        }
        Perform(step.Body);
        // Needed after a body too: one that passes no time, such as a lone `texts`, would
        // otherwise never bring the deadline nearer.
        m_host.Step();
        FailIfErrorLogged(step);
    }
}

// The frame between placing and lifting lets the game see the finger down, and the second lets it
// see the finger gone before the next step.
void Driver::Tap(Vector2 point) {
    DeviceInput::Current().PlaceFinger(TAP_FINGER, point);
    m_host.Step();
    DeviceInput::Current().LiftFinger(TAP_FINGER);
    m_host.Step();
}

// The seed and the touch's number in a failure let it be played again up to that point.
void Driver::TouchAtRandom(const DriveStep& step) {
    // All choices come from this one generator, so adding, removing or reordering a draw changes
    // what every seed plays from there on.
    Random chance(static_cast<std::uint64_t>(Number(step, 0)));
    const int count = static_cast<int>(Number(step, 1));
    const auto anywhere = [&chance] {
        const Vector2 size = Screen::Size();
        // Braces, so that x is drawn first under every compiler.
        return Vector2{chance.Range(0.0f, size.x), chance.Range(0.0f, size.y)};
    };
    Seconds lastControl = m_host.GetClock().Monotonic();
    for (int touch = 1; touch <= count; ++touch) {
        // The chances apply in turn. With texts on screen, 15% of touches press back, 40% of the
        // other 85% tap a text, which is 34%, and 15% of the remaining 51% swipe, which is about
        // 8%. The last 43% tap anywhere. Without texts their draw is skipped.
        if (chance.Chance(BACK_KEY_CHANCE)) {
            DeviceInput::Current().PressKey(Key::Back);
            m_host.Step();
        } else if (const auto texts = UncoveredTexts(); !texts.empty() && chance.Chance(TEXT_TAP_CHANCE)) {
            Tap(chance.Pick(texts).Area.Center());
        } else if (chance.Chance(SWIPE_CHANCE)) {
            // One draw a line, for the same reason.
            const Vector2 from = anywhere();
            const Vector2 to = anywhere();
            Drag(from, to, Seconds(chance.Range(0.0f, LONGEST_SWIPE_SECONDS)));
        } else {
            Tap(anywhere());
        }
        m_host.Run(Seconds(chance.Range(0.0f, LONGEST_PAUSE_SECONDS)));
        FailIfErrorLogged(step, fmt::format("touch {}: ", touch));
        const Seconds now = m_host.GetClock().Monotonic();
        // Time is counted from the last touch after which a control was seen. If that was at 12 s,
        // the run fails at the first look later than 72 s with none seen in between.
        if (ShowsAControl()) {
            lastControl = now;
        } else if (now - lastControl > LONGEST_WITHOUT_CONTROLS) {
            Fail(step, fmt::format("touch {}: the scene {} has offered nothing to touch for a minute; it shows {}",
                                   touch, World::Current().SceneName(), ListTexts("; ")));
        }
    }
}

// A player does not tap what is still sliding in, and neither does this.
void Driver::TapWhenFound(const DriveStep& step, const std::function<std::optional<Vector2>()>& find) {
    constexpr float STILL_PIXELS = 1.5f;
    constexpr int STILL_FRAMES = 3;
    std::optional<Vector2> place;
    int stillFor = 0;
    Await(step, [&] {
        // Called once a round, this compares the place with that of the round before. Sightings at
        // x = 100, 140, 150, 150.5, 150.5 and 150.5 count 0, 0, 0, 1, 2 and 3, so the tap follows
        // the sixth. A larger move or a lost target starts the count again.
        const auto before = std::exchange(place, find());
        stillFor = before && place && Length(*place - *before) < STILL_PIXELS ? stillFor + 1 : 0;
        return stillFor >= STILL_FRAMES;
    });
    // Await returns only once the count is reached, which needs a place, and throws otherwise, so
    // there is a value here.
    Tap(*place);
}

void Driver::Drag(Vector2 from, Vector2 to, Seconds duration) {
    // A swipe of ten steps gives 10, and the loop then places the finger 11 times, the last
    // exactly at the end point. The minimum of 1 keeps a swipe of no length in time from dividing
    // by zero; it places both ends.
    const int frames = std::max(1, static_cast<int>(duration / OffscreenHost::STEP));
    for (int frame = 0; frame <= frames; ++frame) {
        DeviceInput::Current().PlaceFinger(TAP_FINGER,
                                           Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        m_host.Step();
    }
    DeviceInput::Current().LiftFinger(TAP_FINGER);
    m_host.Step();
}

} // namespace tussel
