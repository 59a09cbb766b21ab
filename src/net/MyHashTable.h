#pragma once
#include <string>
#include <unordered_map>

// Key/value table with a name (the picture caches keep their folder in it).
template <class K, class V>
class MyHashTable {
public:
    std::unordered_map<K, V> table;
    std::string name;

    MyHashTable() = default;
    explicit MyHashTable(std::string name) : name(std::move(name)) {}

    void put(const K& key, V value) { table[key] = std::move(value); }
    // The value under `key`; an empty value when there is none.
    V get(const K& key) const {
        auto found = table.find(key);
        return found == table.end() ? V{} : found->second;
    }
    void remove(const K& key) { table.erase(key); }
    bool containsKey(const K& key) const { return table.contains(key); }
    int size() const { return static_cast<int>(table.size()); }
    auto begin() const { return table.begin(); }
    auto end() const { return table.end(); }
};
