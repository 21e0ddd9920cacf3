<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="castle_volcano" tilewidth="32" tileheight="32" tilecount="64" columns="8">
 <image source="castle_volcano.png" width="256" height="256"/>
 <tile id="0">
  <properties>
   <property name="name" value="ground_top_left"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="1">
  <properties>
   <property name="name" value="ground_top"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="2">
  <properties>
   <property name="name" value="ground_top_right"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="3">
  <properties>
   <property name="name" value="ground_column_top"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="4">
  <properties>
   <property name="name" value="platform_left"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="5">
  <properties>
   <property name="name" value="platform_mid"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="6">
  <properties>
   <property name="name" value="platform_right"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="7">
  <properties>
   <property name="name" value="ground_single"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="8">
  <properties>
   <property name="name" value="ground_left"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="9">
  <properties>
   <property name="name" value="ground_center"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="10">
  <properties>
   <property name="name" value="ground_right"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="11">
  <properties>
   <property name="name" value="ground_column"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="12">
  <properties>
   <property name="name" value="slope_up"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0">
    <polygon points="0,32 32,0 32,32"/>
   </object>
  </objectgroup>
 </tile>
 <tile id="13">
  <properties>
   <property name="name" value="slope_down"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0">
    <polygon points="0,0 32,32 0,32"/>
   </object>
  </objectgroup>
 </tile>
 <tile id="14">
  <properties>
   <property name="name" value="block_hard"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="15">
  <properties>
   <property name="name" value="block_brick"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="16">
  <properties>
   <property name="name" value="ground_bottom_left"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="17">
  <properties>
   <property name="name" value="ground_bottom"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="18">
  <properties>
   <property name="name" value="ground_bottom_right"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="19">
  <properties>
   <property name="name" value="ground_column_bottom"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="20">
  <properties>
   <property name="name" value="ground_bottom_single"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="21">
  <properties>
   <property name="name" value="wall_top"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="22">
  <properties>
   <property name="name" value="wall"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="23">
  <properties>
   <property name="name" value="wall_back"/>
  </properties>
 </tile>
 <tile id="24">
  <properties>
   <property name="name" value="pipe_top_left"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="25">
  <properties>
   <property name="name" value="pipe_top_right"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="26">
  <properties>
   <property name="name" value="spikes"/>
  </properties>
 </tile>
 <tile id="27">
  <properties>
   <property name="name" value="water_top_0"/>
  </properties>
  <animation>
   <frame tileid="27" duration="180"/>
   <frame tileid="28" duration="180"/>
   <frame tileid="29" duration="180"/>
   <frame tileid="30" duration="180"/>
  </animation>
 </tile>
 <tile id="28">
  <properties>
   <property name="name" value="water_top_1"/>
  </properties>
 </tile>
 <tile id="29">
  <properties>
   <property name="name" value="water_top_2"/>
  </properties>
 </tile>
 <tile id="30">
  <properties>
   <property name="name" value="water_top_3"/>
  </properties>
 </tile>
 <tile id="31">
  <properties>
   <property name="name" value="water"/>
  </properties>
 </tile>
 <tile id="32">
  <properties>
   <property name="name" value="pipe_left"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="33">
  <properties>
   <property name="name" value="pipe_right"/>
  </properties>
  <objectgroup draworder="index" id="2">
   <object id="1" x="0" y="0" width="32" height="32"/>
  </objectgroup>
 </tile>
 <tile id="35">
  <properties>
   <property name="name" value="lava_top_0"/>
  </properties>
  <animation>
   <frame tileid="35" duration="180"/>
   <frame tileid="36" duration="180"/>
   <frame tileid="37" duration="180"/>
   <frame tileid="38" duration="180"/>
  </animation>
 </tile>
 <tile id="36">
  <properties>
   <property name="name" value="lava_top_1"/>
  </properties>
 </tile>
 <tile id="37">
  <properties>
   <property name="name" value="lava_top_2"/>
  </properties>
 </tile>
 <tile id="38">
  <properties>
   <property name="name" value="lava_top_3"/>
  </properties>
 </tile>
 <tile id="39">
  <properties>
   <property name="name" value="lava"/>
  </properties>
 </tile>
 <tile id="40">
  <properties>
   <property name="name" value="deco_bush_left"/>
  </properties>
 </tile>
 <tile id="41">
  <properties>
   <property name="name" value="deco_bush_mid"/>
  </properties>
 </tile>
 <tile id="42">
  <properties>
   <property name="name" value="deco_bush_right"/>
  </properties>
 </tile>
 <tile id="43">
  <properties>
   <property name="name" value="deco_tree_top_left"/>
  </properties>
 </tile>
 <tile id="44">
  <properties>
   <property name="name" value="deco_tree_top_right"/>
  </properties>
 </tile>
 <tile id="45">
  <properties>
   <property name="name" value="deco_plant_a"/>
  </properties>
 </tile>
 <tile id="46">
  <properties>
   <property name="name" value="deco_plant_b"/>
  </properties>
 </tile>
 <tile id="47">
  <properties>
   <property name="name" value="deco_tuft"/>
  </properties>
 </tile>
 <tile id="48">
  <properties>
   <property name="name" value="deco_fence_left"/>
  </properties>
 </tile>
 <tile id="49">
  <properties>
   <property name="name" value="deco_fence_mid"/>
  </properties>
 </tile>
 <tile id="50">
  <properties>
   <property name="name" value="deco_fence_right"/>
  </properties>
 </tile>
 <tile id="51">
  <properties>
   <property name="name" value="deco_tree_mid_left"/>
  </properties>
 </tile>
 <tile id="52">
  <properties>
   <property name="name" value="deco_tree_mid_right"/>
  </properties>
 </tile>
 <tile id="53">
  <properties>
   <property name="name" value="deco_rock"/>
  </properties>
 </tile>
 <tile id="54">
  <properties>
   <property name="name" value="deco_sign"/>
  </properties>
 </tile>
 <tile id="56">
  <properties>
   <property name="name" value="deco_cloud_left"/>
  </properties>
 </tile>
 <tile id="57">
  <properties>
   <property name="name" value="deco_cloud_mid"/>
  </properties>
 </tile>
 <tile id="58">
  <properties>
   <property name="name" value="deco_cloud_right"/>
  </properties>
 </tile>
 <tile id="59">
  <properties>
   <property name="name" value="deco_tree_bottom_left"/>
  </properties>
 </tile>
 <tile id="60">
  <properties>
   <property name="name" value="deco_tree_bottom_right"/>
  </properties>
 </tile>
</tileset>
