#pragma once

#include "base/json.h"

namespace tussel {

/// Keys and values bound to one JSON file. Every change is written through at once, and leaves a backup.
class SettingsData {
public:
    explicit SettingsData(std::string fileName) : FileName(std::move(fileName)) {}

    std::string FileName;

    /// T is bool, int, float, std::string or a vector of strings. An absent or null value gives the fallback; one of
    /// another kind is converted, or else gives the fallback with a warning.
    template <class T> T Get(std::string_view key, const T& fallback) const;
    bool HasKey(std::string_view key) const { return m_data.Find(key) != nullptr; }

    void SetValue(std::string_view key, Json value);
    int AddToInt(std::string_view key, int delta, int minValue, int maxValue);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A failure is logged as an error, and the values stay in memory for the next save.
    bool Save();
    bool ChangedSinceLastSave() const { return m_changedSinceSave; }
    /// From the file, or else ".bak", or else ".bak2". If none can be read, the values stay as they are.
    void Load();
    /// Throws JsonError unless the text is an object.
    void LoadJson(std::string_view text);
    /// Copies the file to ".bak2".
    void BackupData() const;

private:
    void SaveChange();
    bool TransactionalFileWrite(const std::string& text);

    Json m_data = Json::Object{};
    bool m_changedSinceSave = false;
};

} // namespace tussel
