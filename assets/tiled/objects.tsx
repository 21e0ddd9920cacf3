<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="hopland-objects" tilewidth="96" tileheight="352" tilecount="49" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="48" height="64" source="pictures/hero_big_idle_0.png"/>
 </tile>
 <tile id="1">
  <image width="32" height="32" source="pictures/enemy_worm_walk_0.png"/>
 </tile>
 <tile id="2">
  <image width="32" height="32" source="pictures/enemy_snail_walk_0.png"/>
 </tile>
 <tile id="3">
  <image width="32" height="40" source="pictures/enemy_turtle_walk_0.png"/>
 </tile>
 <tile id="4">
  <image width="32" height="32" source="pictures/enemy_frog_walk_0.png"/>
 </tile>
 <tile id="5">
  <image width="32" height="32" source="pictures/enemy_hedgehog_walk_0.png"/>
 </tile>
 <tile id="6">
  <image width="40" height="32" source="pictures/enemy_crab_walk_0.png"/>
 </tile>
 <tile id="7">
  <image width="32" height="64" source="pictures/enemy_cactus_walk_0.png"/>
 </tile>
 <tile id="8">
  <image width="40" height="56" source="pictures/enemy_snowman_walk_0.png"/>
 </tile>
 <tile id="9">
  <image width="32" height="32" source="pictures/enemy_spider_walk_0.png"/>
 </tile>
 <tile id="10">
  <image width="40" height="32" source="pictures/enemy_bird_walk_0.png"/>
 </tile>
 <tile id="11">
  <image width="40" height="32" source="pictures/enemy_vbird_walk_0.png"/>
 </tile>
 <tile id="12">
  <image width="32" height="32" source="pictures/enemy_bee_walk_0.png"/>
 </tile>
 <tile id="13">
  <image width="32" height="96" source="pictures/enemy_chain.png"/>
 </tile>
 <tile id="14">
  <image width="32" height="144" source="pictures/enemy_chain2.png"/>
 </tile>
 <tile id="15">
  <image width="24" height="32" source="pictures/enemy_fireball_walk_0.png"/>
 </tile>
 <tile id="16">
  <image width="64" height="64" source="pictures/enemy_saw_walk_0.png"/>
 </tile>
 <tile id="17">
  <image width="32" height="32" source="pictures/enemy_ffish_walk_0.png"/>
 </tile>
 <tile id="18">
  <image width="64" height="64" source="pictures/enemy_fblock_fall.png"/>
 </tile>
 <tile id="19">
  <image width="40" height="40" source="pictures/enemy_sea_bomb_walk_0.png"/>
 </tile>
 <tile id="20">
  <image width="40" height="32" source="pictures/enemy_sea_fish_walk_0.png"/>
 </tile>
 <tile id="21">
  <image width="40" height="48" source="pictures/enemy_octopus_sink.png"/>
 </tile>
 <tile id="22">
  <image width="40" height="40" source="pictures/enemy_ghost_walk_0.png"/>
 </tile>
 <tile id="23">
  <image width="96" height="96" source="pictures/boss1_walk_0.png"/>
 </tile>
 <tile id="24">
  <image width="96" height="96" source="pictures/boss2_walk_0.png"/>
 </tile>
 <tile id="25">
  <image width="96" height="96" source="pictures/boss3_walk_0.png"/>
 </tile>
 <tile id="26">
  <image width="96" height="96" source="pictures/boss4_walk_0.png"/>
 </tile>
 <tile id="27">
  <image width="96" height="96" source="pictures/boss5_walk_0.png"/>
 </tile>
 <tile id="28">
  <image width="96" height="72" source="pictures/boss6_walk_0.png"/>
 </tile>
 <tile id="29">
  <image width="96" height="96" source="pictures/boss7_walk_0.png"/>
 </tile>
 <tile id="30">
  <image width="96" height="96" source="pictures/boss8_walk_0.png"/>
 </tile>
 <tile id="31">
  <image width="32" height="32" source="pictures/block_bonus.png"/>
 </tile>
 <tile id="32">
  <image width="32" height="32" source="pictures/block_hidden.png"/>
 </tile>
 <tile id="33">
  <image width="32" height="32" source="pictures/block_break_0.png"/>
 </tile>
 <tile id="34">
  <image width="32" height="32" source="pictures/block_crumble_0.png"/>
 </tile>
 <tile id="35">
  <image width="32" height="32" source="pictures/item_coin_0.png"/>
 </tile>
 <tile id="36">
  <image width="64" height="64" source="pictures/trampoline_0.png"/>
 </tile>
 <tile id="37">
  <image width="32" height="64" source="pictures/checkpoint_off.png"/>
 </tile>
 <tile id="38">
  <image width="48" height="36" source="pictures/finish_flag_0.png"/>
 </tile>
 <tile id="39">
  <image width="32" height="32" source="pictures/trap_spikes.png"/>
 </tile>
 <tile id="40">
  <image width="96" height="24" source="pictures/platform_horizontal.png"/>
 </tile>
 <tile id="41">
  <image width="96" height="24" source="pictures/platform_vertical.png"/>
 </tile>
 <tile id="42">
  <image width="96" height="24" source="pictures/platform_vertical_multiple.png"/>
 </tile>
 <tile id="43">
  <image width="96" height="24" source="pictures/platform_zigzag.png"/>
 </tile>
 <tile id="44">
  <image width="96" height="24" source="pictures/platform_gravity.png"/>
 </tile>
 <tile id="45">
  <image width="96" height="24" source="pictures/platform_motor.png"/>
 </tile>
 <tile id="46">
  <image width="32" height="32" source="pictures/platform_ring_hub.png"/>
 </tile>
 <tile id="47">
  <image width="64" height="32" source="pictures/pipe_top.png"/>
 </tile>
 <tile id="48">
  <image width="64" height="64" source="pictures/bonus_cloud_exit_0.png"/>
 </tile>
</tileset>
