/*
 * Checks the process-wide table that lets a 32-bit handle stand for a full address, directly and
 * through a four-byte pointer field. An address registers on first lookup, keeps its handle
 * through moves, and loses it on release. The table outlives a test, so each one releases what it
 * registered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plat_addr32.h"

namespace {

TEST(AddressSlots, AnAddressKeepsItsHandleUntilReleased) {
    int a = 1, b = 2, c = 3;
    // Slots may already be live from elsewhere, so the end compares with this count, not with
    // zero.
    const size_t live = win32::LiveAddressSlots();
    const uint32_t ha = win32::AddressSlot(&a);
    EXPECT_NE(ha, 0u);
    EXPECT_EQ(win32::AddressSlot(&a), ha);
    EXPECT_NE(win32::AddressSlot(&b), ha);
    EXPECT_EQ(win32::AddressOfSlot(ha), &a);
    EXPECT_EQ(win32::AddressSlot(nullptr), 0u);
    EXPECT_EQ(win32::AddressOfSlot(0), nullptr);

    // A moved block keeps its handle; the old address no longer has it.
    EXPECT_EQ(win32::MoveAddressSlot(&a, &c), ha);
    EXPECT_EQ(win32::AddressOfSlot(ha), &c);
    // This lookup also registers a again, under a new handle.
    EXPECT_NE(win32::AddressSlot(&a), ha);

    // A released handle stays dead, also when its slot is given out again.
    win32::ReleaseAddressSlot(&c);
    EXPECT_EQ(win32::AddressOfSlot(ha), nullptr);
    const uint32_t hc = win32::AddressSlot(&c);
    EXPECT_NE(hc, ha);
    EXPECT_EQ(win32::AddressOfSlot(ha), nullptr);
    EXPECT_EQ(win32::AddressOfSlot(hc), &c);

    // Three are live here: a since that later lookup, b, and c since its second registration.
    win32::ReleaseAddressSlot(&a);
    win32::ReleaseAddressSlot(&b);
    win32::ReleaseAddressSlot(&c);
    EXPECT_EQ(win32::LiveAddressSlots(), live);
}

TEST(AddressSlots, APointerFieldOfFourBytes) {
    struct Record {
        int16_t n;
        Ptr32<double> p;
    };
    // 2 bytes for n, 2 of padding and 4 for the handle; a 64-bit pointer would make it 16.
    static_assert(sizeof(Record) == 8);
    double value = 2.5;
    Record r{};
    EXPECT_FALSE(r.p);
    r.p = &value;
    Record copy = r;
    EXPECT_EQ(*copy.p, 2.5);
    EXPECT_EQ(static_cast<double*>(copy.p), &value);
    r.p = nullptr;
    EXPECT_EQ(r.p.get(), nullptr);
    EXPECT_EQ(copy.p.get(), &value);
    // The copy holds a handle, so releasing the address empties it too.
    win32::ReleaseAddressSlot(&value);
    EXPECT_EQ(copy.p.get(), nullptr);
}

TEST(AddressSlots, HandlesResolveWhileTheTableGrows) {
    std::vector<int> values(5000);
    std::vector<uint32_t> handles;
    for (int& v : values) handles.push_back(win32::AddressSlot(&v));  // the table grows many times
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(win32::AddressOfSlot(handles[i]), &values[i]);
    for (int& v : values) win32::ReleaseAddressSlot(&v);
    for (uint32_t h : handles) EXPECT_EQ(win32::AddressOfSlot(h), nullptr);
}

}  // namespace
