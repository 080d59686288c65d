/*
 * Queues formatted log errors and shows them one at a time in a panel with its own camera. The
 * subscription made in OnWake fills the queue under m_lock, on whichever thread logs; OnUpdate
 * takes the oldest text, puts it in the label and fits the panel to it. A process-wide switch,
 * loaded from the settings, decides only whether texts are shown: the queue is filled either way.
 */
#include "app/debug/error_notifier.h"

#include "app/state/user_settings.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"

#include <fmt/chrono.h>

namespace tussel {
namespace {

constexpr Color PANEL_COLOR{0.2f, 0, 0, 0.9f};
constexpr float PANEL_MARGIN = 20;
constexpr float TEXT_MARGIN = 10;
/// In front of every other canvas, the toast's included.
constexpr int SORTING_ORDER = 60000;
constexpr float CAMERA_DEPTH = 100;
constexpr std::string_view ELLIPSIS = "...";

bool g_enabled = true;
// Set once g_enabled holds the stored setting, so that OnWake reads it only when Install has not.
bool g_enabledLoaded = false;

// Cuts blanks at the end only. It relies on Trim returning a view into the same text: the distance
// from the text's start to the view's end is the length to keep. Two blanks, "ab" and one blank
// give 4, which keeps the leading blanks; blanks alone give an empty string.
std::string TrimEnd(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    return std::string(text.substr(0, trimmed.empty() ? 0 : trimmed.data() + trimmed.size() - text.data()));
}

} // namespace

void ErrorNotifier::Install() {
    g_enabled = UserSettings::Get(Setting::DEBUG_ENABLE_ERROR_NOTIFIER);
    g_enabledLoaded = true;
    World::Current().Kept().AddChild("ErrorNotifier").Add<ErrorNotifier>();
}

bool ErrorNotifier::Enabled() {
    return g_enabled;
}

void ErrorNotifier::SetEnabled(bool enabled) {
    if (enabled == g_enabled) {
        return;
    }
    g_enabled = enabled;
    UserSettings::Set(Setting::DEBUG_ENABLE_ERROR_NOTIFIER, enabled);
}

std::string ErrorNotifier::FormatEntry(const LogEntry& entry, const Clock& clock) {
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.UtcNow());
    // Decoded before measuring, so that the limit counts characters and the cut cannot split a
    // UTF-8 sequence. TrimEnd also removes the two line breaks that an entry without a trace would
    // end with.
    std::u32string text = DecodeUtf8(TrimEnd(fmt::format("{:%Y-%m-%d %H:%M:%S} | {} | {}\n\n{}", now,
                                                         Log::LevelName(entry.Level), entry.Message, entry.Trace)));
    if (text.size() > LONGEST_MESSAGE) {
        // Keeps 1547 - 3 = 1544 characters to leave room for the dots; blanks at the cut go too,
        // so the result may be shorter than the limit.
        text.resize(LONGEST_MESSAGE - ELLIPSIS.size());
        return TrimEnd(EncodeUtf8(text)) + std::string(ELLIPSIS);
    }
    return EncodeUtf8(text);
}

void ErrorNotifier::OnWake() {
    if (!ClaimKeptInstance()) {
        return;
    }
    if (!g_enabledLoaded) {
        g_enabled = UserSettings::Get(Setting::DEBUG_ENABLE_ERROR_NOTIFIER);
        g_enabledLoaded = true;
    }
    BuildDisplay();
    // The clock is looked up here once, so a logging thread need not ask for the current world. It
    // is held by reference and must outlive the subscription.
    m_logSubscription = Log::Subscribe([this, &clock = World::Current().GetClock()](const LogEntry& entry) {
        if (!entry.IsError()) {
            return;
        }
        std::string text = FormatEntry(entry, clock);
        // Formatting is done before the lock is taken, so other threads wait only for the queue
        // work.
        const std::lock_guard lock(m_lock);
        m_messageQueue.push_back(std::move(text));
        // The oldest text goes first: with five waiting, a sixth pushes out the first.
        while (m_messageQueue.size() > MESSAGE_QUEUE_LIMIT) {
            m_messageQueue.pop_front();
        }
    });
}

void ErrorNotifier::BuildDisplay() {
    SceneObject& root = Owner();
    auto& camera = root.Add<Camera>();
    // Leaves the colour already drawn by earlier cameras, so the game stays visible around the
    // panel.
    camera.Clear = CameraClear::DepthOnly;
    // Its canvas alone: other objects on this layer are icons and videos being staged, never meant for the screen.
    camera.CullingMask = 0;
    camera.Orthographic = true;
    camera.OrthographicSize = 5;
    camera.NearClip = 0.3f;
    camera.FarClip = 2;
    camera.Depth = CAMERA_DEPTH;

    auto& canvas = root.AddChild("Canvas").Add<Canvas>();
    canvas.ViewCamera = camera;
    canvas.SortOrder = SORTING_ORDER;
    // Must lie between the near and far clip distances, 0.3 and 2, for the canvas to be drawn.
    canvas.PlaneDistance = 1;

    SceneObject& panelObject = canvas.Owner().AddChild("TextPanel");
    auto& panel = panelObject.Add<Image>();
    panel.Tint = PANEL_COLOR;
    panel.BlocksTouches = false;
    RectTransform& panelArea = panel.Area();
    // Anchored and pivoted at the top edge, so the height that OnUpdate sets extends the panel
    // downwards.
    panelArea.SetAnchors({0, 1}, {1, 1});
    panelArea.SetPivot({0.5f, 1});
    panelArea.SetInsets({.Left = PANEL_MARGIN, .Right = PANEL_MARGIN, .Top = PANEL_MARGIN});

    auto& text = panelObject.AddChild("Text").Add<Label>();
    text.Tint = Color{1, 0, 0, 1};
    text.Format.Size = 20;
    text.Format.Align = Alignment::Left;
    text.Format.Wrap = true;
    text.Format.Tags = false;
    RectTransform& textArea = text.Area();
    textArea.SetAnchors({0, 0}, {1, 1});
    textArea.SetPivot({0.5f, 0.5f});
    textArea.SetInsets(Insets::All(TEXT_MARGIN));

    root.SetLayerRecursively(DEBUG_MESSAGES_LAYER);
    panelObject.SetActive(false);
    m_messageObject = panelObject;
    m_messagePanel = panel;
    m_messageText = text;
}

void ErrorNotifier::OnUpdate() {
    // While switched off, the rest of this method still takes one text per frame and drops it, so
    // switching on again does not bring up old errors.
    if (!g_enabled) {
        Hide();
    }
    if (m_messageObject && m_messageObject->IsActive()) {
        m_messageTimer += Time::UnscaledDelta();
        const std::lock_guard lock(m_lock);
        // Chosen anew each frame: a message that has stood alone for 3 s is already past the 2 s
        // limit, so a new arrival replaces it at once.
        const float timeout = m_messageQueue.empty() ? LAST_MESSAGE_TIMEOUT : MESSAGE_TIMEOUT;
        if (m_messageTimer < timeout) {
            return;
        }
    }
    std::optional<std::string> next;
    {
        // The lock above ended with its block; the mutex is not recursive, so the two must not
        // overlap.
        const std::lock_guard lock(m_lock);
        if (!m_messageQueue.empty()) {
            next = std::move(m_messageQueue.front());
            m_messageQueue.pop_front();
        }
    }
    if (!next || !g_enabled || !m_messageObject) {
        Hide();
        return;
    }
    m_messageTimer = 0;
    m_messageText->Text = std::move(*next);
    m_messageObject->SetActive(true);
    // Measured only after the new text is in place. A text 48 high gives a panel of 48 + 2 * 10 =
    // 68.
    const float textHeight = m_messageText->Layout().Extent.y;
    m_messagePanel->Area().SetHeight(textHeight + 2 * TEXT_MARGIN);
}

void ErrorNotifier::ClearMessages() {
    {
        const std::lock_guard lock(m_lock);
        m_messageQueue.clear();
    }
    Hide();
}

void ErrorNotifier::Hide() {
    if (m_messageObject) {
        m_messageObject->SetActive(false);
    }
}

std::string ErrorNotifier::ShownText() const {
    return m_messageObject && m_messageObject->IsActive() ? m_messageText->Text : std::string();
}

} // namespace tussel
