#pragma once
#include <algorithm>
#include <vector>

// Ordered list whose index access never fails: an index outside the list
// gives an empty element and removes nothing.
template <class T>
class mVector {
public:
    std::vector<T> list;

    void addElement(T element) { list.push_back(std::move(element)); }
    int size() const { return static_cast<int>(list.size()); }
    T elementAt(int index) const {
        if (!contains(index)) return T{};
        return list[static_cast<size_t>(index)];
    }
    void removeElementAt(int index) {
        if (!contains(index)) return;
        list.erase(list.begin() + index);
    }
    // Removes the first element equal to `element`.
    void removeElement(const T& element) {
        auto found = std::find(list.begin(), list.end(), element);
        if (found != list.end()) list.erase(found);
    }
    void removeAllElements() { list.clear(); }

private:
    bool contains(int index) const { return index >= 0 && index < size(); }
};
