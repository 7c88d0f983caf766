// The hint buttons: which page of the hint panel `panel1` each button class
// opens, and the title its `mc` carries. Frames 28 and 32 of the panel have
// no button, so 38 of its 40 page frames are in use. The page texts are art
// (tools/gen_hint_art.py).
#pragma once

#include <array>
#include <string_view>

namespace game {

struct HintPageRow {
  const char* symbol;
  int page;  // the frame of panel1
  const char* title;
};

inline constexpr std::array<HintPageRow, 38> kHintPages = {{
    {"Symbol507copy7_867", 2, "First steps"},
    {"Symbol507copy9_804", 3, "The workbench"},
    {"Symbol507copy10_701", 4, "The side table"},
    {"Symbol507copy11_787", 5, "Jars and pots"},
    {"Symbol507copy12_131", 6, "The dark niche"},
    {"Symbol507copy13_692", 7, "Dig"},
    {"Symbol507copy16_250", 8, "The sweet box"},
    {"Symbol507copy18_575", 9, "Chess and the exit panel"},
    {"Symbol507copy19_159", 10, "Birds, fish and stars"},
    {"Symbol507copy20_891", 11, "The boarded door"},
    {"Symbol507copy21_851", 12, "The wall diagram"},
    {"Symbol507copy22_861", 13, "The desk"},
    {"Symbol507copy24_842", 14, "The statue"},
    {"Symbol507copy25_516", 15, "The safe"},
    {"Symbol507copy26_186", 16, "The round door"},
    {"Symbol507copy27_916", 17, "Into the Shrine"},
    {"Symbol507copy_819", 18, "Altar and drawer"},
    {"Symbol507copy30_775", 19, "Power"},
    {"Symbol507copy31_524", 20, "The magnet"},
    {"Symbol507copy32_510", 21, "The Study"},
    {"Symbol507copy49_149", 22, "The sink"},
    {"Symbol507copy34_179", 23, "The machine corner"},
    {"Symbol507copy35_616", 24, "Gears"},
    {"Symbol507copy36_537", 25, "The floor board"},
    {"Symbol507copy37_657", 26, "The colour lock"},
    {"Symbol507copy38_568", 27, "Five heads"},
    {"Symbol507copy39_600", 29, "The small box"},
    {"Symbol507copy41_757", 30, "Green"},
    {"Symbol507copy42_194", 31, "A hammer"},
    {"Symbol507copy50_899", 33, "Light and the gate"},
    {"Symbol507copy44_594", 34, "The silver emblem"},
    {"Symbol507copy6_737", 35, "Back in the Hall"},
    {"Symbol507copy51_648", 36, "The basin and the mallet"},
    {"Symbol507copy46_718", 37, "Eight hands"},
    {"Symbol507copy47_762", 38, "The grid lock"},
    {"Symbol507copy48_699", 39, "Strongbox and towel"},
    {"Symbol507copy52_175", 40, "The mirror"},
    {"Symbol507copy53_176", 41, "The way out"},
}};

}  // namespace game
