#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Plain values as objects, for the places that carry any object: notifications, request tags and scripts.

namespace engine {

/// A text as an object.
class StringObject : public Object {
public:
    static StringObject* create(std::string value) { return make<StringObject>(std::move(value)); }
    explicit StringObject(std::string value) : value_(std::move(value)) {}
    const std::string& value() const { return value_; }

private:
    std::string value_;
};

/// A whole number as an object.
class IntegerObject : public Object {
public:
    static IntegerObject* create(std::int64_t value) { return make<IntegerObject>(value); }
    explicit IntegerObject(std::int64_t value) : value_(value) {}
    std::int64_t value() const { return value_; }

private:
    std::int64_t value_;
};

/// A list that retains its elements.
class ArrayObject : public Object {
public:
    static ArrayObject* create() { return make<ArrayObject>(); }

    void add(Object* element) { elements_.emplace_back(element); }
    void clear() { elements_.clear(); }
    std::size_t size() const { return elements_.size(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    /// Null when there is no such element or it is not a T.
    template <class T = Object>
    T* at(std::size_t index) const
    {
        return index < elements_.size() ? dynamic_cast<T*>(elements_[index].get()) : nullptr;
    }

private:
    std::vector<Ref<Object>> elements_;
};

/// A table from texts to objects that retains its values.
class DictionaryObject : public Object {
public:
    static DictionaryObject* create() { return make<DictionaryObject>(); }

    void set(const std::string& key, Object* value) { entries_[key] = value; }
    void erase(const std::string& key) { entries_.erase(key); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    /// Null when there is no such entry or it is not a T.
    template <class T = Object>
    T* find(const std::string& key) const
    {
        const auto entry = entries_.find(key);
        return entry != entries_.end() ? dynamic_cast<T*>(entry->second.get()) : nullptr;
    }

private:
    std::map<std::string, Ref<Object>> entries_;
};

} // namespace engine
