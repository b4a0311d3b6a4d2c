/*
 * Keeps text entries in a map that is loaded from one XML file and saved back whole. The typed
 * functions convert to and from text and go through one Store, reached as a service. Setting
 * touches memory alone; flush writes, and only if an entry has been added or altered.
 */
#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"

#include <charconv>
#include <map>
#include <sstream>

#include <pugixml.hpp>

namespace engine::settings {
namespace {

constexpr const char* kFileName = "preferences.xml";

/// The entries, read when first needed and written back at the latest when the engine shuts down.
class Store {
public:
    Store() : path_(files::writablePath() + kFileName)
    {
        const auto xml = files::read(path_);
        pugi::xml_document document;
        if (xml && !document.load_buffer(xml->data(), xml->size()))
            logLine("%s is damaged; what cannot be read of it is dropped", path_.c_str());
        // After a parsing error pugixml keeps what it had read up to there, so entries before the
        // damage still load. Of two entries with one key the later wins.
        for (const pugi::xml_node entry : document.child("settings").children("entry"))
            entries_[entry.attribute("key").value()] = entry.attribute("value").value();
    }

    ~Store() { flush(); }

    const std::string* find(const std::string& key) const
    {
        const auto entry = entries_.find(key);
        return entry != entries_.end() ? &entry->second : nullptr;
    }

    void set(const std::string& key, const std::string& value)
    {
        const std::string* old = find(key);
        // Compared before the old value is overwritten. Once set, the flag stays until a flush
        // succeeds, even if a later call restores the first value.
        changed_ = changed_ || !old || *old != value;
        entries_[key] = value;
    }

    bool flush()
    {
        if (changed_ && !files::write(path_, toXml())) {
            logLine("cannot write %s", path_.c_str());
            return false;
        }
        changed_ = false;
        return true;
    }

private:
    std::string toXml() const
    {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("settings");
        for (const auto& [key, value] : entries_) {
            pugi::xml_node entry = root.append_child("entry");
            entry.append_attribute("key") = key.c_str();
            entry.append_attribute("value") = value.c_str();
        }
        std::ostringstream xml;
        document.save(xml);
        return xml.str();
    }

    std::string path_;
    std::map<std::string, std::string> entries_;
    bool changed_ = false;
};

} // namespace

std::string getString(const std::string& key, const std::string& fallback)
{
    const std::string* value = service<Store>().find(key);
    return value ? *value : fallback;
}

int getInt(const std::string& key, int fallback)
{
    const std::string value = getString(key);
    // Writes to the fallback only when it succeeds: 12px gives 12, while abc or a number too large
    // for an int leaves the fallback as it was.
    std::from_chars(value.data(), value.data() + value.size(), fallback);
    return fallback;
}

// A stored text other than true, such as 1, counts as false even when the fallback is true.
bool getBool(const std::string& key, bool fallback)
{
    return getString(key, fallback ? "true" : "false") == "true";
}

void setString(const std::string& key, const std::string& value)
{
    service<Store>().set(key, value);
}

void setInt(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void setBool(const std::string& key, bool value)
{
    setString(key, value ? "true" : "false");
}

bool flush()
{
    return service<Store>().flush();
}

} // namespace engine::settings
