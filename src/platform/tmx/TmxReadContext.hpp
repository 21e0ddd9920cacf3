#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

class TmxTileset;
struct TmxTemplate;

/// What one map load shares between its files: each tile set and template file is read once, so
/// that a template and its map point at the same tile set. Private to the TMX reader.
struct TmxReadContext {
    /// The map being read, for messages about the files it names.
    std::string mapName;
    /// Objects of the map's object layers read so far.
    std::size_t layerObjects = 0;
    std::map<std::string, std::shared_ptr<const TmxTileset>> tilesets;
    std::map<std::string, std::shared_ptr<const TmxTemplate>> templates;
    /// Files being read right now: meeting one again means the files name each other in a circle.
    std::set<std::string> reading;

    /// Keeps a file in `reading` while it lives.
    class Reading {
    public:
        Reading(TmxReadContext& context, std::string path)
            : m_context(context), m_path(std::move(path)), m_fresh(context.reading.insert(m_path).second) {}
        ~Reading() {
            if (m_fresh) m_context.reading.erase(m_path);
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        /// False when the file was being read already.
        bool fresh() const { return m_fresh; }

    private:
        TmxReadContext& m_context;
        std::string m_path;
        bool m_fresh;
    };
};
