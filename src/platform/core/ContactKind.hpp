#pragma once

#include <cstdint>

/// The kinds of contact report a behaviour is told about, in the order they reach it for one pair.
enum class ContactKind : uint8_t { CollisionEnter, TriggerEnter, TriggerStay, TriggerExit };

/// A set of contact kinds, one bit each.
using ContactKinds = uint8_t;

constexpr ContactKinds contactBit(ContactKind kind) {
    return static_cast<ContactKinds>(1u << static_cast<unsigned>(kind));
}

constexpr ContactKinds ALL_CONTACT_KINDS = 0xF;
