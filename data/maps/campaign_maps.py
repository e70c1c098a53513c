#!/usr/bin/env python3
"""Writes the map sources of the Pacific and the American campaigns (maps 11-18).

The maps are grown by map_gen.py's machinery (terrain, buildings, roads, line-ups) from the short
descriptions below; only the descriptions live here, so that these campaign maps can change
without touching the single maps.

    python3 data/maps/campaign_maps.py         # rewrites map_11.txt to map_18.txt beside this script
    python3 data/maps/campaign_maps.py 16 17   # rewrites map_16.txt and map_17.txt only
"""
import math
import os
import sys

from map_gen import blob, cap, chain, clamp_edges, defeat_std, union, warp, write_map

MAPS = [
    # ------------------------------------------------ the Pacific war, Japan's campaign (camp_03)
    dict(number=11, seed=1111, era=0, start="1941-12-08", period=60, climate="temperate",
         rivers=4, campaign=True,
         comment="Campaign map: the empire's southern offensive against two colonial powers.",
         title="南方進攻",
         desc=["開戦と同時に帝国は南方の資源地帯へ攻め込む。",
               "半島の英軍と島々の米軍を期間内に屈服させよ。",
               "英米は互いに助け合い、期間を耐え抜けば勝つ。",
               "先手を取った側が南の空を握る。"],
         shape=clamp_edges(warp(cap(union(
             blob(18, 11, 15, 7), blob(40, 8, 6, 4),
             blob(19, 46, 9, 13), blob(26, 35, 3, 3),
             blob(44, 34, 7, 7), blob(47, 50, 8, 6))), 11101, amp=3.0),
             margin=2),
         rough=0.5, moisture=0.06,
         sides=[dict(number=1, name="日本航空隊", nation="japan", capital=(16, 9), airports=12,
                     max=32, first=0, materials=56000, towns=4, cities=2,
                     region=lambda x, y: y < 21,
                     # The navy's land-based bombers and Zeros from the islands, the army's
                     # fighters (the Ki-43 for the Ki-27 too), Ki-21 and Ki-51 in the north,
                     # more army fighters than the navy's.
                     fighters=[2, 4], bombers=[12, 25, 13], attack=[17], recon=[16],
                     develop=[9], bases=[12, 3, 0, 0], patterns=("FBA", "FBF"),
                     stocks={12: 36}, mix={2: 7, 4: 8, 12: 4, 13: 3, 25: 3, 17: 5, 16: 1},
                     defeat=defeat_std(period=True, damage=95)),
                dict(number=2, name="英極東空軍", nation="britain", capital=(18, 50),
                     airports=6, max=20, first=32, materials=36000, ally=3,
                     stance="defend", region=lambda x, y: y >= 21 and x < 32,
                     # The Hurricane I stands for the Buffalo, the Swordfish for the Vildebeest,
                     # the Blenheim for the Hudson too.
                     fighters=[132], bombers=[130, 134], attack=[], develop=[],
                     mix={132: 5, 130: 3, 134: 2},
                     bases=[4, 2, 0, 0], defeat=defeat_std(ally=False, damage=85)),
                dict(number=3, name="米極東空軍", nation="usa", capital=(46, 46), airports=6,
                     max=20, first=52, deploy=7, materials=30000, ally=2, stance="defend",
                     region=lambda x, y: y >= 21 and x >= 32,
                     # P-40 squadrons and a group of B-17 (the B-17E for the C and D).
                     fighters=[81], bombers=[102], attack=[], develop=[], troops={102: 2},
                     bases=[4, 2, 0, 0], defeat=defeat_std(ally=False, damage=85))],
         neutral=["town", "town"]),
    dict(number=12, seed=1212, era=0, start="1942-10-15", period=90, climate="temperate",
         rivers=3, campaign=True,
         comment="Campaign map: a long island chain, the empire's base in the north and the "
                 "enemy's airfield island in the south.",
         title="ソロモンの消耗戦",
         desc=["島づたいに南へ延びた戦線で消耗戦が続く。",
               "帝国は期間内に南の島の飛行場群を奪え。",
               "米軍は飛行場を守り、期間を耐え抜けば勝つ。",
               "往復千キロの長い航路が搭乗員を削る。"],
         shape=clamp_edges(warp(cap(union(
             blob(18, 12, 12, 8), blob(27, 22, 5, 3), blob(33, 29, 4, 3),
             blob(46, 44, 12, 10), blob(26, 48, 6, 4))), 12101, amp=3.0),
             margin=2),
         rough=0.55, moisture=0.08,
         sides=[dict(number=1, name="日本航空隊", nation="japan", capital=(16, 11), airports=9,
                     max=28, first=0, materials=56000, towns=4, cities=2,
                     region=lambda x, y: x + y < 66,
                     # The navy's Zeros and land-attack bombers from the north, carrier
                     # dive and torpedo bombers, the Ki-46 reconnaissance; the army's first
                     # fighters reached the islands only at the turn of the year.
                     fighters=[2], bombers=[12], attack=[10, 11], recon=[16],
                     develop=[], bases=[5, 2, 0, 0], patterns=("FFA", "BFB"),
                     stocks={12: 36}, mix={2: 12, 10: 2, 12: 4, 11: 1, 16: 1},
                     defeat=defeat_std(period=True, damage=85)),
                dict(number=2, name="米軍航空隊", nation="usa", capital=(44, 50), airports=9,
                     max=28, first=28, materials=52000, stance="defend",
                     region=lambda x, y: x + y >= 66, towns=4, cities=2,
                     # The marines' and navy's Wildcats above all, their Dauntlesses and
                     # Avengers on the island, one army squadron of P-39s, the first P-40s
                     # late in the year, and the B-17 group from the islands behind.
                     fighters=[82, 100, 81], bombers=[102], attack=[89, 90], develop=[],
                     mix={82: 6, 100: 2, 81: 1, 89: 4, 90: 2, 102: 3},
                     # The marines' defence battalions' guns round the island's airfields.
                     bases=[6, 2, 0, 0], defeat=defeat_std(damage=95))],
         neutral=["town"]),
    dict(number=13, seed=1313, era=0, start="1944-06-15", period=90, climate="temperate",
         rivers=2, campaign=True,
         comment="Campaign map: the empire's island fortress line in the north, its homeland's "
                 "way, against a great fleet from the south.",
         title="マリアナの防壁",
         desc=["太平洋の島々に帝国最後の防衛線が敷かれた。",
               "帝国は島の飛行場を守り、期間を耐え抜けば勝つ。",
               "米軍は期間内に防衛線の要を叩きつぶせ。",
               "空母群と重爆撃機の大攻勢が始まる。"],
         shape=clamp_edges(warp(cap(union(
             blob(18, 14, 9, 9), blob(20, 34, 5, 7), blob(19, 52, 8, 7),
             blob(45, 16, 10, 9), blob(47, 44, 9, 12), blob(32, 30, 3, 4))), 13101, amp=3.0),
             margin=2),
         rough=0.55, moisture=0.06,
         sides=[dict(number=1, name="日本航空隊", nation="japan", capital=(18, 14), airports=13,
                     max=32, first=0, materials=60000, towns=4, cities=2,
                     stance="defend", region=lambda x, y: y < 25 or (x < 30 and y < 42),
                     # Every building within reach of the fleet's B-24 and B-25 groups, so that
                     # their raids go on to the end.
                     depth_max=44,
                     # The navy's base air force: Zeros, Gekko night fighters, Ginga, Suisei,
                     # Tenzan and land-attack bombers.
                     fighters=[3, 8], bombers=[12, 21], attack=[19, 20], recon=[16],
                     develop=[], bases=[14, 4, 0, 0],
                     mix={3: 16, 8: 1, 19: 1, 20: 1, 12: 1, 21: 1, 16: 1},
                     defeat=defeat_std(damage=95)),
                dict(number=2, name="米軍航空隊", nation="usa", capital=(44, 50), airports=11,
                     max=32, first=32, materials=64000, towns=4, cities=2,
                     region=lambda x, y: not (y < 25 or (x < 30 and y < 42)), patterns=("FFA", "FBF"),
                     # Hellcats, Helldivers and Avengers of the fleet, the army's P-47 and
                     # P-61 on the first island taken, B-24 and B-25 from the islands behind.
                     fighters=[83, 85, 88], bombers=[94, 91], attack=[99, 90], recon=[96],
                     develop=[], bases=[5, 2, 0, 0],
                     mix={83: 13, 85: 3, 88: 1, 99: 3, 90: 3, 94: 2, 91: 2, 96: 1},
                     defeat=defeat_std(period=True, damage=85))],
         neutral=["town"]),
    dict(number=14, seed=1414, era=0, start="1945-07-17", period=40, climate="temperate",
         rivers=5, campaign=True,
         comment="Campaign map: the homeland islands in the last summer of the war, under the "
                 "bombers and carrier aircraft of two allies from the islands in the south.",
         title="本土防空戦記",
         desc=["本土の工業地帯に重爆撃機の大編隊が迫る。",
               "帝国は本土を守り、期間を耐え抜けば勝つ。",
               "米英は期間内に帝国の工業を焼き尽くせ。",
               "迎撃機は高空の敵に届くか。"],
         shape=clamp_edges(union(
             warp(cap(union(blob(40, 16, 16, 8), blob(30, 27, 12, 5), blob(18, 36, 8, 5))),
                  14101, amp=3.0),
             warp(cap(union(blob(17, 52, 11, 7), blob(47, 53, 14, 8))), 14102, amp=2.5)),
             margin=2),
         apart=lambda x, y: y < 44,
         rough=0.6, moisture=0.04,
         sides=[dict(number=1, name="本土防空隊", nation="japan", capital=(40, 15), airports=14,
                     max=32, first=0, materials=70000, towns=5, cities=3,
                     stance="defend", region=lambda x, y: y < 44,
                     # The army's Ki-84, Ki-44, Ki-61 and Ki-45 and the navy's Shiden-kai,
                     # Raiden, Zeros and night fighters against the high bombers; Ki-67 and
                     # Ginga raids and Suisei strikes on the enemy's islands.
                     fighters=[5, 18, 24, 9, 6, 7, 3, 8], bombers=[26, 21], attack=[19],
                     recon=[16, 22], develop=[], bases=[12, 3, 0, 0],
                     defeat=defeat_std(damage=90), stocks={26: 40},
                     mix={5: 5, 18: 2, 24: 3, 9: 2, 6: 2, 7: 2, 3: 3, 8: 1, 26: 2, 21: 1,
                          19: 1, 16: 1, 22: 1}),
                dict(number=2, name="米戦略空軍", nation="usa", capital=(46, 56), airports=8,
                     max=24, first=32, materials=56000, ally=3, towns=2, cities=1,
                     region=lambda x, y: y >= 44 and x >= 32,
                     # The B-29 wings and their reconnaissance from the islands in the south,
                     # the P-51D escort groups of the island nearest the homeland, the B-24,
                     # P-47 (the P-47D for the N) and P-38 groups of the island in the
                     # south-west, the P-61 night fighters on the islands, and the fleet's
                     # Hellcats, Corsairs, Helldivers and Avengers.
                     fighters=[86, 85, 84, 83, 87, 88], bombers=[95, 94], attack=[99, 90],
                     recon=[96], develop=[], stocks={95: 60},
                     mix={95: 3, 94: 2, 86: 2, 85: 2, 84: 1, 83: 3, 87: 2, 99: 2, 90: 2, 96: 1},
                     convert={83: (88, 1)},
                     bases=[4, 2, 0, 0], defeat=defeat_std(period=True, damage=85)),
                dict(number=3, name="英太平洋軍", nation="britain", capital=(15, 54),
                     airports=5, max=16, first=56, materials=4000, ally=2,
                     towns=2, cities=1, big_factories=0, factories=1,
                     region=lambda x, y: y >= 44 and x < 32,
                     # The fleet that struck the homeland from the middle of July: the Tempest
                     # V for the Corsairs and Hellcats, the Spitfire IX for the Seafire, the
                     # Swordfish, the only carrier bomber of the British tables, for the
                     # Avengers. A fleet builds no aircraft: it flies what its carriers and its
                     # train hold, the Avengers' reserve the deepest, so that a troop lost
                     # re-forms as strike aircraft. Its carriers flew by day only, so the
                     # computer flies it (a player would sit out every night); it stands or
                     # falls with its airfields, the carriers and the fleet's air station,
                     # which draws the empire's raids to it all the map long.
                     fighters=[131, 122], bombers=[134], attack=[], develop=[],
                     stocks={134: 96}, stance="defend", patterns=("BFF", "FBF"), control=2,
                     bases=[3, 1, 0, 0], mix={131: 4, 122: 2, 134: 2},
                     defeat=defeat_std(period=True, damage=85) + ["kinds airport"])],
         neutral=["town"]),
    # ------------------------------------------------ the war in Europe, the USA's campaign (camp_04)
    dict(number=15, seed=1515, era=0, start="1942-11-08", period=75, climate="arid", rivers=0,
         moisture=0.06, campaign=True,
         comment="Campaign map: two allies landed on a desert coast in the west, the Axis air "
                 "force holding its bridgehead in the east.",
         title="北アフリカの空",
         desc=["西岸に上陸した米英軍が東の枢軸軍の橋頭堡へ迫る。",
               "米英は期間内に東の敵の飛行場と港を叩け。",
               "枢軸軍は基地を守り、期間を耐え抜けば勝つ。",
               "砂塵の中で戦闘機隊が初陣を飾る。"],
         shape=clamp_edges(warp(lambda x, y: 0.1 + 0.001 * (y - 20) - (0.6 if y < 8 else 0.0)
                                + chain([(6, 40), (24, 34), (40, 40), (58, 34)], width=3,
                                        height=0.32, passes=((14, 20), (34, 40)))(x, y),
                                15101, amp=3.0)),
         rough=0.5,
         sides=[dict(number=1, name="米陸軍航空", nation="usa", capital=(8, 46), airports=6,
                     max=24, first=0, materials=48000, ally=2, fighter_stock=24,
                     bomber_stock=30, region=lambda x, y: x < 24 and y >= 30,
                     patterns=("FFB", "FBF"),
                     # The P-40 and P-39 groups (the P-40E for the P-40F and the P-38F), the
                     # B-17 groups (the B-17E for the F), the B-25 and B-26 groups, and the
                     # navy's Dauntlesses over the landings.
                     fighters=[81, 100], bombers=[102, 92, 91], attack=[89], develop=[],
                     stocks={89: 12}, bases=[4, 2, 0, 0],
                     defeat=defeat_std(period=True, damage=85),
                     mix={81: 6, 100: 4, 102: 2, 91: 2, 92: 3, 89: 1}),
                dict(number=2, name="英東方空軍", nation="britain", capital=(8, 18),
                     airports=5, max=16, first=24, materials=36000, ally=1,
                     fighter_stock=24, bomber_stock=30, region=lambda x, y: x < 24 and y < 30,
                     control=2, patterns=("FFB", "FBF"),
                     # The Spitfire (the IX for the V) and Hurricane squadrons beside the First
                     # Army, the Bisleys (the Blenheim IV for the V), the Wellingtons by night
                     # and the Beaufighters over the coast.
                     fighters=[122, 121, 129], bombers=[125, 130], attack=[], develop=[128],
                     mix={122: 6, 121: 3, 129: 1, 130: 2, 125: 1},
                     bases=[3, 1, 0, 0], defeat=defeat_std(period=True, damage=85)),
                dict(number=3, name="枢軸空軍", nation="germany", capital=(44, 26), airports=12,
                     max=32, first=44, materials=60000, stance="defend",
                     fighter_stock=72, bomber_stock=36,
                     region=lambda x, y: 24 <= x < 52, towns=8, cities=4, depth_max=40,
                     # Bf109G and F groups, the Fw190 groups and fighter-bombers, the Stukas
                     # (the Ju87B for the D), the Hs129 staffel, Ju88 and He111 groups from the
                     # islands.
                     fighters=[42, 59, 43], bombers=[50, 49], attack=[47, 48], develop=[],
                     mix={42: 8, 59: 2, 43: 5, 50: 3, 49: 1, 47: 4, 48: 1},
                     bases=[10, 3, 0, 0], defeat=defeat_std(damage=90))],
         neutral=["town", "town"]),
    dict(number=16, seed=1616, era=0, start="1943-08-01", period=90, climate="temperate",
         rivers=5, campaign=True,
         comment="Campaign map: daylight bombing of a continent's industry from an island.",
         title="昼間戦略爆撃",
         desc=["島の基地から大陸の工業地帯へ昼間爆撃に向かう。",
               "米英は期間内に敵の工場と製油所を焼き払え。",
               "ドイツ空軍は工業を守り、期間を耐え抜けば勝つ。",
               "護衛戦闘機の航続距離が勝敗を分ける。"],
         shape=clamp_edges(union(
             warp(lambda x, y: min(0.22, blob(10, 32, 8, 26)(x, y)), 16102, amp=2.5),
             warp(lambda x, y: 0.18 + 0.005 * (x - 26) - (0.6 if x < 26 else 0.0)
                  + chain([(44, 58), (54, 52), (61, 46)], width=4, height=0.4)(x, y),
                  16101, amp=3.5))),
         apart=lambda x, y: x < 21,
         rough=0.55,
         sides=[dict(number=1, name="米第八空軍", nation="usa", capital=(10, 16), airports=7,
                     max=28, first=0, materials=56000, ally=2, towns=2, cities=1,
                     ports=1, region=lambda x, y: x < 21,
                     # Above all the B-17 groups (the B-17E for the F): the heavy bombers are
                     # more than half the force, with a B-24 group back from the south, the P-47
                     # groups that escort them, the B-26 groups of the support command and the
                     # photographic F-5s.
                     stance="defend", fighters=[85], bombers=[102, 94], attack=[92],
                     recon=[96], develop=[93], bases=[4, 2, 0, 0], fighter_stock=24,
                     bomber_stock=36, mix={102: 4, 85: 2, 94: 1, 92: 1, 96: 1},
                     defeat=defeat_std(period=True, damage=85)),
                dict(number=2, name="英爆撃軍団", nation="britain", capital=(10, 48),
                     airports=5, max=20, first=28, materials=40000, ally=1,
                     towns=2, cities=1, ports=1, region=lambda x, y: x < 21, control=2,
                     # The Spitfire and Typhoon wings by day, the Lancaster and Halifax groups
                     # by night (the Halifax I for the II and V).
                     stance="defend", patterns=("BFB", "FBF"), fighters=[122, 124],
                     bombers=[126, 127], attack=[], develop=[], fighter_stock=24,
                     bomber_stock=48,
                     mix={122: 6, 124: 3, 126: 1, 127: 1},
                     bases=[4, 1, 0, 0], defeat=defeat_std(period=True, damage=85)),
                dict(number=3, name="ドイツ空軍", nation="germany", capital=(48, 32),
                     airports=14, max=32, first=48, materials=70000, towns=8,
                     cities=4, factories=3, refineries=3, region=lambda x, y: 21 <= x < 50,
                     stance="defend",
                     # The Fw190 and Bf109 groups of the home defence spread over many
                     # airfields, massed against each raid as over the ball-bearing works, the
                     # Bf110 night fighters and the first Me410, a few bomber groups left in the
                     # west.
                     fighters=[55, 43, 45, 42], bombers=[50, 58], attack=[], develop=[],
                     mix={43: 10, 42: 8, 45: 5, 55: 1, 50: 1, 58: 1},
                     bases=[8, 3, 0, 0], defeat=defeat_std(damage=95, troops=95))],
         neutral=["town", "town"]),
    dict(number=17, seed=1717, era=0, start="1944-12-16", period=45, climate="cold", rivers=4,
         campaign=True,
         comment="Campaign map: a winter offensive through wooded hills against a front line.",
         title="森の冬季攻勢",
         desc=["雪の森を抜けてドイツ軍が最後の大攻勢に出る。",
               "ドイツ軍は期間内に米軍の飛行場を奪え。",
               "米軍は前線を守り、期間を耐え抜けば勝つ。",
               "雪雲が晴れた日が反撃の時だ。"],
         shape=clamp_edges(warp(lambda x, y: 0.2 + 0.1 * math.sin(y / 6.0) * math.cos(x / 8.0)
                                + chain([(30, 4), (34, 20), (30, 40), (33, 60)], width=5,
                                        height=0.3, passes=((12, 20), (36, 44)))(x, y),
                                17101, amp=3.0)),
         rough=0.6,
         sides=[dict(number=1, name="米第九空軍", nation="usa", capital=(16, 32), airports=8,
                     max=32, first=0, materials=70000, stance="defend",
                     # Both sides' rear within reach of the other's bombers across the hills.
                     region=lambda x, y: 14 <= x < 32 and 8 <= y < 56, towns=4, cities=2,
                     # The P-47 groups above all, the P-38 groups and the P-51 groups that came
                     # over to the front, the P-61 night fighter squadrons, the B-26 groups, the
                     # A-20 groups and the first A-26 group, and the photographic F-5s.
                     fighters=[86, 85, 84, 88], bombers=[92], attack=[98, 97], recon=[96],
                     develop=[], bases=[6, 2, 0, 0], defeat=defeat_std(damage=85), bomber_stock=48,
                     mix={85: 8, 84: 3, 86: 3, 88: 1, 92: 4, 97: 2, 98: 1, 96: 1}),
                dict(number=2, name="ドイツ空軍", nation="germany", capital=(48, 32),
                     airports=8, max=32, first=32, materials=70000,
                     region=lambda x, y: 32 <= x < 50 and 8 <= y < 56, towns=4, cities=2,
                     # The fighter groups massed for the offensive, Bf109 and Fw190 of every
                     # mark, the first Me262 and Ar234, a few Ju88 groups by night and
                     # two groups of Ju88G night fighters.
                     fighters=[42, 43, 44, 52, 57], bombers=[50], attack=[], recon=[53],
                     develop=[56], bases=[6, 2, 0, 0], bomber_stock=48,
                     mix={42: 8, 43: 6, 44: 4, 52: 2, 50: 3, 53: 1}, convert={42: (57, 2)},
                     defeat=defeat_std(period=True, damage=85))],
         band=3),
    dict(number=18, seed=1818, era=0, start="1945-02-15", period=60, climate="temperate",
         rivers=5, campaign=True,
         comment="Campaign map: two allies cross the great river into the heartland.",
         title="大河を越えて",
         desc=["米英軍が大河を越えて敵の心臓部へ攻め込む。",
               "米英は期間内に敵の都市と工業を制圧せよ。",
               "ドイツ軍は本土を守り、期間を耐え抜けば勝つ。",
               "敵にはジェット戦闘機が現れ始めた。"],
         shape=clamp_edges(warp(lambda x, y: 0.2 + 0.12 * math.sin(y / 5.0) * math.cos(x / 7.0)
                                - 0.1 * max(0.0, 1 - abs(x - 28) / 6.0), 18101, amp=3.0)),
         river_lines=[lambda y: 28 + 2 * math.sin(y / 4.0) + 1.5 * math.sin(y / 9.0)],
         river_banks=".",
         rough=0.6,
         sides=[dict(number=1, name="米陸軍航空", nation="usa", capital=(10, 18), airports=6,
                     max=24, first=0, materials=56000, ally=2,
                     region=lambda x, y: x < 28 and y < 34,
                     fighters=[86, 85], bombers=[93, 94, 92], attack=[98], recon=[96], develop=[],
                     bases=[4, 2, 0, 0], defeat=defeat_std(period=True, damage=85),
                     mix={86: 5, 85: 5, 93: 3, 94: 1, 92: 2, 98: 1, 96: 1}),
                dict(number=2, name="英空軍", nation="britain", capital=(14, 42), airports=5,
                     max=20, first=24, materials=40000, ally=1, control=2,
                     region=lambda x, y: x < 28 and y >= 34, patterns=("FBF", "BFB"),
                     fighters=[131, 122, 136], bombers=[126], attack=[124], recon=[128],
                     develop=[], bases=[4, 1, 0, 0],
                     mix={122: 4, 124: 3, 131: 2, 126: 2, 136: 1, 128: 1},
                     defeat=defeat_std(period=True, damage=85)),
                dict(number=3, name="ドイツ空軍", nation="germany", capital=(50, 32),
                     airports=16, max=36, first=44, materials=70000, towns=5,
                     cities=3, stance="defend", region=lambda x, y: x >= 28,
                     # Bf109 and Fw190 above all, a few Me262 groups, one Ta152H staffel, a few
                     # Ju88 groups by night and the Ar234s over the front.
                     fighters=[42, 44, 43, 52, 56], bombers=[50], attack=[], recon=[53],
                     develop=[], bases=[8, 3, 0, 0],
                     mix={42: 6, 43: 4, 44: 4, 52: 2, 56: 1, 50: 2, 53: 1},
                     stocks={56: 4}, defeat=defeat_std(damage=80, troops=95))],
         neutral=["town", "town"]),
]


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    wanted = {int(a) for a in sys.argv[1:]}
    for mapdef in MAPS:
        if not wanted or mapdef["number"] in wanted:
            write_map(mapdef, folder)


if __name__ == "__main__":
    main()
