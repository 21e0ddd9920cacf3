#pragma once

#include "platform/tmx/TmxGid.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

/// Remembers a value per gid (flip bits included) so that work done for one cell is not redone for
/// every other cell showing the same tile. Small gids, the usual case, sit in a flat table.
template <class T> class TmxGidCache {
public:
    /// The value for `gid`, made by `make(gid)` the first time; the reference stays valid as long as
    /// the cache.
    template <class Make> const T& get(std::uint32_t gid, Make make) {
        std::size_t slot = slotOf(gid);
        if (slot < m_dense.size() && m_dense[slot]) return *m_dense[slot];
        return miss(gid, slot, make);
    }

    /// The value made for `gid` earlier, or nullptr.
    const T* find(std::uint32_t gid) const {
        std::size_t slot = slotOf(gid);
        if (slot < m_dense.size()) return m_dense[slot].get();
        if (slot != SIZE_MAX) return nullptr;
        auto found = m_sparse.find(gid);
        return found != m_sparse.end() ? &found->second : nullptr;
    }

private:
    static constexpr std::uint32_t DENSE_IDS = 1u << 16;

    /// Eight slots per id, one for each combination of the three flip bits; large ids go elsewhere.
    static std::size_t slotOf(std::uint32_t gid) {
        std::uint32_t id = TmxFlips::clear(gid);
        return id < DENSE_IDS ? static_cast<std::size_t>(id) * 8 + (gid >> 29) : SIZE_MAX;
    }

    template <class Make> const T& miss(std::uint32_t gid, std::size_t slot, Make& make) {
        if (slot == SIZE_MAX) {
            auto found = m_sparse.find(gid);
            if (found == m_sparse.end()) found = m_sparse.emplace(gid, make(gid)).first;
            return found->second;
        }
        if (slot >= m_dense.size()) m_dense.resize(slot + 1);
        m_dense[slot] = std::make_unique<T>(make(gid));
        return *m_dense[slot];
    }

    std::vector<std::unique_ptr<T>> m_dense;
    std::unordered_map<std::uint32_t, T> m_sparse;
};
