// Every field of MyVar, declared once. Each line generates the field, its
// name in the lookup, what reset_fun does with it and whether saveFun writes
// it. The saved ones are listed in the order the saved game writes them.
//
// X(kind, name, start value, value after reset_fun, saved)
//   kind: B boolean, I integer, N number, T text
//   after reset: a value, or KEEP (reset_fun leaves it alone)
#pragma once

#define KESTRIN_TAKEN_FLAGS(X)                                                                                       \
  X(B, skull_taken, false, false, true) X(B, axe_taken, false, false, true) X(B, stick_taken, false, false, true)     \
  X(B, shape1_taken, false, false, true) X(B, shape2_taken, false, false, true) X(B, key1_taken, false, false, true) \
  X(B, buget_taken, false, false, true) X(B, piece1_taken, false, false, true) X(B, piece2_taken, false, false, true) \
  X(B, piece3_taken, false, false, true) X(B, piece4_taken, false, false, true) X(B, top_taken, false, false, true)  \
  X(B, towel_taken, false, false, true) X(B, pot1_taken, false, false, true) X(B, knife_taken, false, false, true)   \
  X(B, magnet_taken, false, false, true) X(B, letter_taken, false, false, true) X(B, hook_taken, false, false, true) \
  X(B, sword_taken, false, false, true) X(B, weight_taken, false, false, true) X(B, hand_taken, false, false, true)  \
  X(B, paper1_taken, false, false, true) X(B, paper2_taken, false, false, true) X(B, paper3_taken, false, false, true) \
  X(B, button1_taken, false, false, true) X(B, button2_taken, false, false, true)                                     \
  X(B, watertap_taken, false, false, true) X(B, hand1_taken, false, false, true) X(B, hand2_taken, false, false, true) \
  X(B, hand3_taken, false, false, true) X(B, symbol_taken, false, false, true) X(B, spanner_taken, false, false, true) \
  X(B, opener_taken, false, false, true) X(B, wheel1_taken, false, false, true) X(B, mug_taken, false, false, true)  \
  X(B, head1_taken, false, false, true) X(B, head2_taken, false, false, true) X(B, head3_taken, false, false, true)   \
  X(B, head4_taken, false, false, true) X(B, head5_taken, false, false, true) X(B, hammers_taken, false, false, true) \
  X(B, wood_taken, false, false, true) X(B, eduki_taken, false, false, true) X(B, wheel2_taken, false, false, true)  \
  X(B, wheel3_taken, false, false, true) X(B, wheel4_taken, false, false, true) X(B, torch_taken, false, false, true) \
  X(B, yellow1_taken, false, false, true) X(B, yellow2_taken, false, false, true)                                    \
  X(B, yellow3_taken, false, false, true) X(B, knife1_taken, false, false, true) X(B, val_taken, false, false, true) \
  X(B, clue2_taken, false, false, true) X(B, crowbar_taken, false, false, true) X(B, shavel_taken, false, false, true) \
  X(B, green_taken, false, false, true) X(B, clue3_taken, false, false, true)                                        \
  X(B, hammerhead_taken, false, false, true) X(B, pots_taken, false, false, true) X(B, glass_taken, false, false, true) \
  X(B, chess_taken, false, false, true) X(B, sweet_taken, false, false, true)                                        \
  X(B, colorbottle_taken, false, false, true) X(B, kari_taken, false, false, true)                                   \
  X(B, hammer4_taken, false, false, true) X(B, gpot_taken, false, false, true) X(B, colors_taken, false, false, true) \
  X(B, skulls_taken, false, false, true) X(B, diamond_taken, false, false, true) X(B, ggpot_taken, false, false, true) \
  X(B, gpot1_taken, false, false, true) X(B, towel1_taken, false, false, true)

// These keys follow the taken flags in the saved game, from shavel_hit after towel1_taken to
// anyskull_hit before hint1. A hit flag is a field of its own, and the stems need not match:
// head1_hit to head8_hit exist, but only head1_taken to head5_taken. Code that builds names
// depends on the exact spelling and number range. "skull" + k + "_hit" finds a field for k from 1
// to 5; with 6, MyVar::flag writes a debug line and returns false, and setFlag changes nothing.
// The stems vall and val1 exist here, plain val does not.
#define KESTRIN_HIT_FLAGS(X)                                                                                           \
  X(B, shavel_hit, false, false, true) X(B, sweet_hit, false, false, true) X(B, hook_hit, false, false, true)         \
  X(B, sword_hit, false, false, true) X(B, chess_hit, false, false, true) X(B, vall_hit, false, false, true)          \
  X(B, piece1_hit, false, false, true) X(B, piece2_hit, false, false, true) X(B, piece3_hit, false, false, true)      \
  X(B, piece4_hit, false, false, true) X(B, piece_hit, false, false, true) X(B, kari_hit, false, false, true)         \
  X(B, shape1_hit, false, false, true) X(B, shape2_hit, false, false, true) X(B, shape_hit, false, false, true)       \
  X(B, skull_hit, false, false, true) X(B, knife_hit, false, false, true) X(B, key_hit, false, false, true)           \
  X(B, axe_hit, false, false, true) X(B, hammer_hit, false, false, true) X(B, button_hit, false, false, true)         \
  X(B, button1_hit, false, false, true) X(B, button2_hit, false, false, true) X(B, magnet_hit, false, false, true)    \
  X(B, lord_hit, false, false, true) X(B, water_hit, false, false, true) X(B, hole_hit, false, false, true)           \
  X(B, waters_hit, false, false, true) X(B, eduki1_hit, false, false, true) X(B, eduki2_hit, false, false, true)      \
  X(B, knife1_hit, false, false, true) X(B, yellow_hit, false, false, true) X(B, yellow1_hit, false, false, true)     \
  X(B, yellow2_hit, false, false, true) X(B, yellow3_hit, false, false, true) X(B, stick_hit, false, false, true)     \
  X(B, head_hit, false, false, true) X(B, head1_hit, false, false, true) X(B, head2_hit, false, false, true)          \
  X(B, head3_hit, false, false, true) X(B, head4_hit, false, false, true) X(B, head5_hit, false, false, true)         \
  X(B, head6_hit, false, false, true) X(B, head7_hit, false, false, true) X(B, head8_hit, false, false, true)         \
  X(B, hand_hit, false, false, true) X(B, hand1_hit, false, false, true) X(B, hand2_hit, false, false, true)          \
  X(B, hand3_hit, false, false, true) X(B, hand4_hit, false, false, true) X(B, hand5_hit, false, false, true)         \
  X(B, hand6_hit, false, false, true) X(B, hand7_hit, false, false, true) X(B, hand8_hit, false, false, true)         \
  X(B, screwdriver_hit, false, false, true) X(B, wheel_hit, false, false, true) X(B, wheel1_hit, false, false, true)  \
  X(B, wheel2_hit, false, false, true) X(B, wheel3_hit, false, false, true) X(B, wheel4_hit, false, false, true)      \
  X(B, cloth_hit, false, false, true) X(B, green_hit, false, false, true) X(B, skulls_hit, false, false, true)        \
  X(B, hammers_hit, false, false, true) X(B, silver_hit, false, false, true) X(B, mug_hit, false, false, true)        \
  X(B, chain_hit, false, false, true) X(B, liquid_hit, false, false, true) X(B, wood_hit, false, false, true)         \
  X(B, greenpot_hit, false, false, true) X(B, skull1s_hit, false, false, true) X(B, skull1_hit, false, false, true)   \
  X(B, skull2_hit, false, false, true) X(B, skull3_hit, false, false, true) X(B, skull4_hit, false, false, true)      \
  X(B, skull5_hit, false, false, true) X(B, opener_hit, false, false, true) X(B, gpot_hit, false, false, true)        \
  X(B, bpot_hit, false, false, true) X(B, val1_hit, false, false, true) X(B, torch_hit, false, false, true)           \
  X(B, anyskull_hit, false, false, true)

// The numbered runs are hint1 to hint9 and click1 to click16; a built name past the end, such as
// click17, is unknown to the lookup. On load these flags accept only a stored boolean: an integer
// 1 does not count as true, but reads as false and is named in the debug line of the load. A key
// missing from the store also reads as false, without being named. A new flag can therefore be
// added while older saved games still load, provided false is the right value for a game saved
// before the flag existed.
#define KESTRIN_CLUE_SOLVED_CLICK_FLAGS(X)                                                                             \
  X(B, hint1, false, false, true) X(B, hint2, false, false, true) X(B, hint3, false, false, true)                     \
  X(B, hint4, false, false, true) X(B, hint5, false, false, true) X(B, hint6, false, false, true)                     \
  X(B, hint7, false, false, true) X(B, hint8, false, false, true) X(B, hint9, false, false, true)                     \
  X(B, allclick, false, false, true) X(B, robert, false, false, true) X(B, crowdone, false, false, true)              \
  X(B, puzzle, false, false, true) X(B, num46, false, false, true) X(B, esne, false, false, true)                     \
  X(B, swap, false, false, true) X(B, rip, false, false, true) X(B, num587, false, false, true)                       \
  X(B, colordone, false, false, true) X(B, num3145, false, false, true) X(B, reach, false, false, true)               \
  X(B, chessdone, false, false, true) X(B, done1, false, false, true)                                                \
  X(B, click1, false, false, true) X(B, click2, false, false, true) X(B, click3, false, false, true)                  \
  X(B, click4, false, false, true) X(B, click5, false, false, true) X(B, click6, false, false, true)                  \
  X(B, click7, false, false, true) X(B, click8, false, false, true) X(B, click9, false, false, true)                  \
  X(B, click10, false, false, true) X(B, click11, false, false, true) X(B, click12, false, false, true)               \
  X(B, click13, false, false, true) X(B, click14, false, false, true) X(B, click15, false, false, true)              \
  X(B, click16, false, false, true)

// Saved flags come in the order the saved game writes them; the rest follow.
#define KESTRIN_MYVAR_FIELDS(X)                                                                                      \
  X(I, TopCount, 0, 0, true) X(I, TopCount1, 0, 0, true) X(B, HitClip, false, false, true)                         \
  KESTRIN_TAKEN_FLAGS(X) KESTRIN_HIT_FLAGS(X) KESTRIN_CLUE_SOLVED_CLICK_FLAGS(X)                                     \
  X(I, ClueCount, 0, 0, true) X(N, IconCount, 0, 0, true) X(N, IconCount1, 0, 0, true)                              \
  X(N, IconCount2, 0, 0, true) X(N, IconCount3, 0, 0, true) X(N, IconCount4, 0, 0, true)                            \
  /* written by saveFun under its own place in the key order */                                                     \
  X(I, lastFrame, 0, 0, false)                                                                                       \
  X(I, bgf, 0, 1, false) X(T, pframe, "", KEEP, false)                                                               \
  X(B, monopen, false, false, false) X(B, monVal, false, false, false) X(B, Hint_clicked, false, false, false)        \
  X(B, yes_Clicked, false, false, false) X(B, no_Clicked, false, false, false)                                       \
  X(B, screenDismiss, false, false, false)                                                                           \
  /* reserved */                                                                                                     \
  X(T, ZoomCount, "", "", false) X(I, s, 0, 0, false) X(I, NCount, 0, 0, false) X(I, cnt, 0, 0, false)              \
  X(B, menu_clicked, false, false, false) X(B, EntClip, false, false, false) X(B, DragClip, false, false, false)     \
  X(N, panelFrame, 1, 1, false) X(B, pause_clicked, false, KEEP, false) X(I, total, 82, 82, false)                  \
  X(B, opens, false, false, false)
