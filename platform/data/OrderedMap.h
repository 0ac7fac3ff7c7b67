#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace kav {

// A map that keeps its entries in the order they were first inserted, as a JSON object read from a reply keeps its
// members: the backend's order is the order the game shows. Look-ups walk the entries, which suits the small maps of
// a player record. Like std::map, references to an entry stay valid while other entries come and go.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) try_emplace(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    // The keys are constant, so a copy replaces the entries instead of assigning them one by one.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) entries_ = std::list<value_type>(other.entries_);
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    template <class K>
    iterator find(const K& key) {
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry->first == key) return entry;
        return entries_.end();
    }
    template <class K>
    const_iterator find(const K& key) const {
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry->first == key) return entry;
        return entries_.end();
    }
    template <class K>
    bool contains(const K& key) const {
        return find(key) != end();
    }

    Value& at(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("OrderedMap::at");
        return entry->second;
    }
    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("OrderedMap::at");
        return entry->second;
    }

    // A new key goes last; a key already there keeps its place.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto entry = find(key); entry != end()) return {entry, false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {std::prev(entries_.end()), true};
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    std::size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) return 0;
        entries_.erase(entry);
        return 1;
    }

    // Equal when they hold the same entries in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    std::list<value_type> entries_;
};

}  // namespace kav
