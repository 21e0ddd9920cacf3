// An object template (.tx), named by two objects of a map: one as the template has it, one overriding
// its size, rotation and properties. The map is then built and drawn as the game does.
#include "FuzzWorkspace.hpp"
#include "MapExercise.hpp"

#include "platform/tmx/TmxMap.hpp"

namespace {

constexpr const char* MAP = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="4" height="4" tilewidth="2" tileheight="2" infinite="0">
 <tileset firstgid="1" source="tiles.tsx"/>
 <layer id="1" name="ground" width="4" height="4">
  <data encoding="csv">0,0,0,0,0,0,0,0,0,0,0,0,2,2,4,2</data>
 </layer>
 <objectgroup id="2" name="objects">
  <object id="1" template="fuzz.tx" x="2" y="6"/>
  <object id="2" template="fuzz.tx" name="overridden" x="4" y="4" width="4" height="2" rotation="90">
   <properties>
    <property name="speed" type="float" value="2"/>
   </properties>
  </object>
 </objectgroup>
</map>
)";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzWorkspace& workspace = FuzzWorkspace::instance();
    workspace.write("fuzz.tx", data, size);
    TmxLoadResult result = TmxMap::parse(MAP, workspace.mapsDir() / "template.tmx");
    if (result) MapExercise::run(result.map, MapExercise::variantOf(data, size));
    return 0;
}
