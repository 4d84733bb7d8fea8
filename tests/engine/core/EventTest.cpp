// Multicast events: handler identity, changes while raising.

#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace {

struct Listener {
    engine::Event<int>* ev = nullptr;
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnValueAddOther(int v) {
        got.push_back(v);
        if (other) ev->Add<&Listener::OnValue>(other);
    }
    void OnValueRemoveOther(int v) {
        got.push_back(v);
        if (other) ev->Remove<&Listener::OnValue>(other);
    }
    Listener* other = nullptr;
};

}  // namespace

TEST(Event, HandlersAreIdentifiedByOwnerAndMethod) {
    engine::Event<int> ev;
    Listener a, b;
    ev.Add<&Listener::OnValue>(&a);
    ev.Add<&Listener::OnValue>(&a);
    ev.Add<&Listener::OnValue>(&b);
    ev.Raise(1);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1}));
    ev.Remove<&Listener::OnValue>(&a);  // one Remove takes both
    ev.Raise(2);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1}));
    EXPECT_EQ(b.got, (std::vector<int>{1, 2}));
    ev.Remove<&Listener::OnValueAddOther>(&b);  // another method of b: nothing removed
    ev.Raise(3);
    EXPECT_EQ(b.got, (std::vector<int>{1, 2, 3}));
}

TEST(Event, AddedWhileRaisingIsCalledFromTheNextRaiseRemovedIsNotCalled) {
    engine::Event<int> ev;
    Listener adder, added, remover, removed;
    adder.ev = remover.ev = &ev;
    adder.other = &added;
    remover.other = &removed;
    ev.Add<&Listener::OnValueAddOther>(&adder);
    ev.Add<&Listener::OnValueRemoveOther>(&remover);
    ev.Add<&Listener::OnValue>(&removed);
    ev.Raise(1);
    EXPECT_TRUE(added.got.empty());
    EXPECT_TRUE(removed.got.empty());
    adder.other = nullptr;
    ev.Raise(2);
    EXPECT_EQ(added.got, (std::vector<int>{2}));
}
