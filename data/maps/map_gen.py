#!/usr/bin/env python3
"""Writes the scenario map sources map_nn.txt of this folder.

Each map below is a short description: the land's shape, its climate, the sides with their
capitals and forces. From it the script grows the terrain (fractal height and moisture, rivers
running downhill to the sea), places every side's buildings inside its own territory (factories,
refineries and the big city in the rear, airports spread out, ports on the coast), joins them by
roads and railways, and writes deploy records and base spots. The output is the readable source
the data kit compiles; edit the sources by hand or run this again (it is deterministic).

    python3 data/maps/map_gen.py            # rewrites every map_nn.txt beside this script
"""
import math
import os
import random

SIZE = 64
LETTERS = " .,:~-wWfFhHmMsStTkKnNgG"  # index = terrain code
CODE = {ch: i for i, ch in enumerate(LETTERS) if i}
WATER = set("~-wW")
BASE_OK = set(".:fFhHstTkKg")  # terrain that takes a ground position
BUILD_OK = set(".:fhsgtk,")    # where a building may stand

NATION_BASE = {"japan": 0, "germany": 40, "usa": 80, "britain": 120, "soviet": 160, "france": 200}

# ---------------------------------------------------------------- hex geometry (odd rows right)


def to_cube(col, row):
    x = col - (row - (row & 1)) // 2
    return x, -x - row, row


def from_cube(x, y, z):
    return x + (z - (z & 1)) // 2, z


def dist(a, b):
    ax, ay, az = to_cube(*a)
    bx, by, bz = to_cube(*b)
    return max(abs(ax - bx), abs(ay - by), abs(az - bz))


def lround(v):
    return int(math.floor(v + 0.5)) if v >= 0 else -int(math.floor(-v + 0.5))


def hex_line(a, b):
    """The hexes of the line a-b, as the data kit's parser draws roads and railways."""
    ax, ay, az = to_cube(*a)
    bx, by, bz = to_cube(*b)
    n = dist(a, b)
    out = []
    for step in range(n + 1):
        t = step / n if n else 0.0
        fx = ax + (bx - ax) * t + 1e-6
        fy = ay + (by - ay) * t + 2e-6
        fz = az + (bz - az) * t - 3e-6
        rx, ry, rz = lround(fx), lround(fy), lround(fz)
        dx, dy, dz = abs(rx - fx), abs(ry - fy), abs(rz - fz)
        if dx > dy and dx > dz:
            rx = -ry - rz
        elif dy > dz:
            ry = -rx - rz
        else:
            rz = -rx - ry
        out.append(from_cube(rx, ry, rz))
    return out


def neighbours(x, y):
    if y & 1:
        cand = [(x - 1, y), (x, y - 1), (x + 1, y - 1), (x + 1, y), (x + 1, y + 1), (x, y + 1)]
    else:
        cand = [(x - 1, y), (x - 1, y - 1), (x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y + 1)]
    return [(a, b) for a, b in cand if 0 <= a < SIZE and 0 <= b < SIZE]


# ---------------------------------------------------------------- noise


class Noise:
    def __init__(self, rng, cell):
        self.cell = cell
        n = SIZE // cell + 2
        self.grid = [[rng.random() for _ in range(n)] for _ in range(n)]

    def at(self, x, y):
        fx, fy = x / self.cell, y / self.cell
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        g = self.grid
        a = g[iy][ix] * (1 - tx) + g[iy][ix + 1] * tx
        b = g[iy + 1][ix] * (1 - tx) + g[iy + 1][ix + 1] * tx
        return a * (1 - ty) + b * ty


def fractal(rng):
    layers = [(Noise(rng, c), w) for c, w in ((16, 0.5), (8, 0.27), (4, 0.15), (2, 0.08))]

    def f(x, y):
        px = x + (0.5 if y & 1 else 0.0)
        return sum(n.at(px, y) * w for n, w in layers)
    return f


# ---------------------------------------------------------------- terrain


CLIMATES = {
    # lowland plain, farmland, forest, dense forest, hills, high hills, mountains, peaks, dry
    "temperate": dict(plain=".", farm=":", forest="f", dense="F", hill="h", high="H",
                      mount="m", peak="M", dry="s", marsh=","),
    "cold": dict(plain=".", farm="g", forest="t", dense="T", hill="k", high="K",
                 mount="n", peak="N", dry="g", marsh=",", ice="G"),
    "arid": dict(plain="g", farm=".", forest="f", dense="f", hill="h", high="H",
                 mount="m", peak="M", dry="s", dunes="S", marsh=","),
}


def grow_terrain(mapdef, rng):
    height = fractal(rng)
    moist = fractal(rng)
    shape = mapdef["shape"]
    climate = CLIMATES[mapdef["climate"]]
    elev = [[shape(x, y) + (height(x, y) - 0.5) * mapdef.get("rough", 0.7) for x in range(SIZE)]
            for y in range(SIZE)]
    grid = [[None] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            e = elev[y][x]
            m = moist(x, y)
            if e < 0:
                grid[y][x] = "-" if e > -0.06 else ("w" if e > -0.28 else "W")
                continue
            if e > 0.62:
                ch = climate.get("ice", climate["peak"]) if e > 0.8 else climate["peak"]
            elif e > 0.48:
                ch = climate["mount"]
            elif e > 0.36:
                ch = climate["high"]
            elif e > 0.25:
                ch = climate["hill"] if m < 0.62 else climate["forest"]
            elif mapdef["climate"] == "arid":
                if m < 0.36:
                    ch = climate["dunes"] if m < 0.3 else climate["dry"]
                elif m < 0.5:
                    ch = climate["plain"]
                elif m < 0.6:
                    ch = climate["farm"]
                else:
                    ch = climate["forest"]
            else:
                if m > 0.64:
                    ch = climate["dense"]
                elif m > 0.55:
                    ch = climate["forest"]
                elif e < 0.05 and m > 0.5:
                    ch = climate["marsh"]
                elif 0.38 < m < 0.5:
                    ch = climate["farm"]
                else:
                    ch = climate["plain"]
            grid[y][x] = ch
    # Beaches where low land meets the sea.
    for y in range(SIZE):
        for x in range(SIZE):
            if grid[y][x] in ".:g" and elev[y][x] < 0.06 and mapdef["climate"] != "cold":
                if any(grid[b][a] in "-w" for a, b in neighbours(x, y)) and rng.random() < 0.5:
                    grid[y][x] = "s"
    if "river_line" in mapdef:
        great_river(grid, mapdef["river_line"], mapdef.get("river_banks", ":"))
    rivers(grid, elev, mapdef, rng)
    return grid, elev


def great_river(grid, centre_of, banks):
    """A broad river along x = centre_of(y) to the sea, with cultivated banks."""
    for y in range(SIZE):
        c = centre_of(y)
        if c is None:
            continue
        for x in range(SIZE):
            d = abs(x - c)
            if grid[y][x] in "-wW":
                continue
            if d < 0.75:
                grid[y][x] = "~"
            elif d < 2.6 and grid[y][x] not in "mMnNG~":
                grid[y][x] = banks


def rivers(grid, elev, mapdef, rng):
    sources = []
    tries = 0
    while len(sources) < mapdef.get("rivers", 4) and tries < 4000:
        tries += 1
        x, y = rng.randrange(4, SIZE - 4), rng.randrange(4, SIZE - 4)
        if 0.3 < elev[y][x] < 0.55 and all(dist((x, y), s) > 12 for s in sources):
            sources.append((x, y))
    for x, y in sources:
        seen = set()
        for _ in range(90):
            seen.add((x, y))
            if grid[y][x] in WATER and grid[y][x] != "~":
                break
            grid[y][x] = "~"
            nxt = [n for n in neighbours(x, y) if n not in seen]
            if not nxt:
                break
            nx, ny = min(nxt, key=lambda n: elev[n[1]][n[0]] + rng.random() * 0.03)
            if elev[ny][nx] > elev[y][x] + 0.02:
                break  # a hollow: the river ends in a small lake
            x, y = nx, ny


# ---------------------------------------------------------------- buildings and links


def territory_of(mapdef, grid):
    caps = [(s["capital"], s["number"]) for s in mapdef["sides"]]
    owner = [[0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            ds = sorted((dist((x, y), c) * s.get("reach", 1.0), n)
                        for (c, n), s in zip(caps, mapdef["sides"]))
            if len(ds) > 1 and ds[1][0] - ds[0][0] < mapdef.get("band", 3):
                owner[y][x] = 0  # the contested middle
            else:
                owner[y][x] = ds[0][1]
    return owner


def place_buildings(mapdef, grid, owner, rng):
    placed = []  # (x, y, kind, side)

    def free(x, y, gap=2):
        return all(dist((x, y), (b[0], b[1])) >= gap for b in placed)

    def candidates(side, ok=BUILD_OK, coast=False):
        out = []
        for y in range(3, SIZE - 3):
            for x in range(3, SIZE - 3):
                if owner[y][x] != side or grid[y][x] not in ok:
                    continue
                if coast and not any(grid[b][a] in "-wW" for a, b in neighbours(x, y)):
                    continue
                out.append((x, y))
        return out

    enemy_caps = {s["number"]: [t["capital"] for t in mapdef["sides"]
                                if t["number"] != s["number"] and t["number"] != s.get("ally")]
                  for s in mapdef["sides"]}

    def depth(side, p):
        return min(dist(p, c) for c in enemy_caps[side]) if enemy_caps[side] else 0

    def pick(side, kind, how, gap=2, coast=False):
        cands = [c for c in candidates(side, coast=coast) if free(*c, gap=gap)]
        if not cands:
            return None
        if how == "capital":
            cap = next(s["capital"] for s in mapdef["sides"] if s["number"] == side)
            best = min(cands, key=lambda c: dist(c, cap) + rng.random())
        elif how == "rear":
            best = max(cands, key=lambda c: depth(side, c) + rng.random() * 8)
        else:  # spread: far from the side's buildings of the same kind
            same = [(b[0], b[1]) for b in placed if b[3] == side and b[2] == kind]
            others = [(b[0], b[1]) for b in placed if b[3] == side]
            ref = same or others
            best = max(cands, key=lambda c: min((dist(c, r) for r in ref), default=0) +
                       rng.random() * 3)
        placed.append((best[0], best[1], kind, side))
        return best

    for s in mapdef["sides"]:
        n = s["number"]
        pick(n, "big_city", "capital", gap=2)
        pick(n, "big_factory", "rear", gap=3)
        for _ in range(s.get("factories", 2)):
            pick(n, "factory", "rear", gap=3)
        for _ in range(s.get("refineries", 2)):
            pick(n, "refinery", "rear", gap=3)
        for _ in range(s.get("cities", 2)):
            pick(n, "city", "spread", gap=4)
        for _ in range(s.get("towns", 3)):
            pick(n, "town", "spread", gap=3)
        for _ in range(s.get("ports", 1)):
            pick(n, "port", "spread", gap=3, coast=True)
        for _ in range(s["airports"]):
            if not pick(n, "airport", "spread", gap=3):
                raise SystemExit("map %d: no room for an airport of side %d" % (mapdef["number"], n))
    for kind in mapdef.get("neutral", ["town", "town", "city", "town"]):
        pick(0, kind, "spread", gap=4)
    return [b for b in placed]


def links(buildings, grid, kinds, max_water=2):
    """Edges of a spanning tree over the buildings of the given kinds, per side."""
    edges = []
    pts = [(b[0], b[1]) for b in buildings if b[2] in kinds]
    if len(pts) < 2:
        return edges
    inside = {pts[0]}
    while len(inside) < len(pts):
        best = None
        for a in inside:
            for b in pts:
                if b in inside:
                    continue
                line = hex_line(a, b)
                wet = sum(1 for x, y in line if grid[y][x] in WATER)
                bad = sum(1 for x, y in line if grid[y][x] in "mMnNG")
                if wet > max_water:
                    continue
                cost = dist(a, b) + 3 * bad + 2 * wet
                if best is None or cost < best[0]:
                    best = (cost, a, b)
        if best is None:
            break
        inside.add(best[2])
        edges.append((best[1], best[2]))
    return edges


# ---------------------------------------------------------------- the aircraft tables

FIGHTER_CATS = {"F", "NF", "HF", "JF", "JI"}
BOMBER_CATS = {"MB", "HB", "DB", "TB", "JB"}
ATTACK_CATS = {"A", "JA"}
NATION_NO = {"japan": 1, "germany": 2, "usa": 3, "britain": 4, "soviet": 5, "france": 6}


def aircraft_rows(era):
    """(id, nation, category, service date) of every type in data/aircraft_era<era>.txt."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                        "aircraft_era%d.txt" % era)
    rows = []
    for line in open(path, encoding="utf-8"):
        head = line.split("|")[0].split()
        if not head or not head[0].isdigit():
            continue
        rows.append((int(head[0]), int(head[1]), head[2], head[-1]))
    return rows


def line_up(era, nation, start):
    """Two fighters, two bombers and an attack type in service at the start, and a newer
    fighter to develop; types of the nation's own block of the era's table."""
    rows = [r for r in aircraft_rows(era) if r[1] == NATION_NO[nation]]

    def pick(cats, n):
        kind = [r for r in rows if r[2] in cats]
        ready = [r for r in kind if r[3] <= start]
        chosen = sorted(ready, key=lambda r: r[3])[-n:] if ready else []
        for r in sorted(kind, key=lambda r: r[3]):
            if len(chosen) >= n:
                break
            if r not in chosen:
                chosen.append(r)
        return [r[0] for r in sorted(chosen)]

    fighters = pick(FIGHTER_CATS, 2)
    bombers = pick(BOMBER_CATS, 2) or fighters[:1]
    attackers = pick(ATTACK_CATS, 1) or bombers[:1]
    later = sorted((r for r in rows if r[2] in FIGHTER_CATS and r[0] not in fighters),
                   key=lambda r: (r[3] <= start, r[3]))
    next_fighter = later[0][0] if later else fighters[-1]
    return fighters, bombers, attackers, next_fighter


# ---------------------------------------------------------------- the source text


def side_text(mapdef, s, buildings, rng):
    base = NATION_BASE[s["nation"]]
    era = mapdef["era"]
    lines = ["", "side %d" % s["number"], "name %s" % s["name"], "nation %s" % s["nation"],
             "control %d" % s.get("control", 0), "ally %d" % s.get("ally", 0),
             "materials %d" % s["materials"], "fuel %d" % s.get("fuel", 300000)]
    for d in s["defeat"]:
        lines.append("defeat %s" % d)
    bases = s.get("bases", [6, 2, 0, 0] if era == 0 else [6, 3, 2, 2])
    lines.append("bases %d %d %d %d" % tuple(bases))
    lines.append("troops %d %d" % (s["first"], s["max"]))
    fighters, bombers, attackers, next_fighter = line_up(era, s["nation"], mapdef["start"])
    lines.append("# fighters %s, bombers %s, attack %s" % (fighters, bombers, attackers))
    # A nation short of one kind flies another kind's type in its place; each type is stocked once.
    # The type in development comes first, so that the automatic production gives it the first
    # small factory and it is ready within the first month.
    stocked = set()
    for t, count in [(next_fighter, None)] + [(t, 24) for t in fighters] + \
            [(t, 12) for t in bombers + attackers]:
        if t in stocked or (count is None and t in fighters):
            continue
        stocked.add(t)
        if count is None:
            lines.append("stock %d 0 %d" % (t, s.get("dev_days", 24)))
        else:
            lines.append("stock %d %d" % (t, count))
    airports = [(b[0], b[1]) for b in buildings if b[3] == s["number"] and b[2] == "airport"]
    front = sorted(airports, key=lambda p: min(dist(p, t["capital"]) for t in mapdef["sides"]
                                                if t["number"] not in (s["number"], s.get("ally"))))
    deploys = []
    want = s["deploy"]
    i = 0
    while len(deploys) < want:
        ap = front[i % len(front)]
        forward = front.index(ap) < (len(front) + 1) // 2
        k = len(deploys)
        if forward:
            t = fighters[k % len(fighters)] if k % 3 != 2 else attackers[0]
        else:
            t = bombers[k % len(bombers)] if k % 3 != 1 else fighters[0]
        level = 3 + rng.randrange(3)
        if sum(1 for d in deploys if (d[2], d[3]) == ap) < 3:
            deploys.append((t, level, ap[0], ap[1]))
        i += 1
        if i > 400:
            break
    for t, level, x, y in deploys:
        lines.append("deploy %d %d %d %d" % (t, level, x, y))
    return lines, bases


def spots_for(mapdef, s, bases, buildings, grid, rng, taken):
    out = []
    own = [(b[0], b[1]) for b in buildings if b[3] == s["number"]]
    anchors = [(b[0], b[1]) for b in buildings if b[3] == s["number"] and
               b[2] in ("airport", "big_city", "big_factory", "refinery")]
    occupied = {(b[0], b[1]) for b in buildings}
    for cls, n in enumerate(bases, start=1):
        for _ in range((n + 1) // 2):
            cands = []
            for ax, ay in anchors:
                for y in range(ay - 3, ay + 4):
                    for x in range(ax - 3, ax + 4):
                        if not (2 <= x <= 61 and 2 <= y <= 61):
                            continue
                        if (x, y) in occupied or (x, y) in taken or grid[y][x] not in BASE_OK:
                            continue
                        if 1 <= dist((x, y), (ax, ay)) <= 2 and \
                                min(dist((x, y), o) for o in own) <= 3:
                            cands.append((x, y))
            if not cands:
                break
            p = cands[rng.randrange(len(cands))]
            taken.add(p)
            out.append("spot %d %d %d %d" % (s["number"], cls, p[0], p[1]))
    return out


def write_map(mapdef, folder):
    rng = random.Random(mapdef["seed"])
    grid, _ = grow_terrain(mapdef, rng)
    owner = territory_of(mapdef, grid)
    buildings = place_buildings(mapdef, grid, owner, rng)
    lines = ["# %s" % mapdef["comment"],
             "# Written by map_gen.py; the letters of the terrain rows are explained in README.md.",
             "map %d" % mapdef["number"], "title %s" % mapdef["title"]]
    for d in mapdef["desc"]:
        lines.append("desc %s" % d)
    lines += ["start %s" % mapdef["start"], "period %d" % mapdef["period"], "era %d" % mapdef["era"]]
    if mapdef.get("campaign"):
        lines.append("campaign")
    taken = set()
    spot_lines = []
    for s in mapdef["sides"]:
        text, bases = side_text(mapdef, s, buildings, rng)
        lines += text
        spot_lines += spots_for(mapdef, s, bases, buildings, grid, rng, taken)
    lines += ["", "# buildings: x y kind owner (0 neutral)"]
    for x, y, kind, side in sorted(buildings, key=lambda b: (b[1], b[0])):
        lines.append("building %d %d %s %d" % (x, y, kind, side))
    lines += ["", "# base spots: side class x y"] + spot_lines
    lines += ["", "# roads and railways: x y x y ... (drawn as straight hex lines)"]
    sides = [s["number"] for s in mapdef["sides"]] + [0]
    road_kinds = {"big_city", "city", "town", "big_factory", "factory", "refinery", "airport", "port"}
    rail_kinds = {"big_city", "city", "big_factory", "factory", "refinery", "port"}
    for n in sides:
        own = [b for b in buildings if b[3] == n]
        for a, b in links(own, grid, road_kinds):
            lines.append("road %d %d %d %d" % (a[0], a[1], b[0], b[1]))
        if n:
            for a, b in links(own, grid, rail_kinds, max_water=1):
                lines.append("rail %d %d %d %d" % (a[0], a[1], b[0], b[1]))
    # Main roads and railways across the front between the big cities.
    cities = [b for b in buildings if b[2] in ("big_city", "city")]
    for a, b in links(cities, grid, {"big_city", "city"}, max_water=2):
        if any(c[3] != cities[0][3] for c in cities):
            lines.append("road %d %d %d %d" % (a[0], a[1], b[0], b[1]))
    capitals = [b for b in buildings if b[2] == "big_city"]
    for a, b in links(capitals, grid, {"big_city"}, max_water=1):
        lines.append("rail %d %d %d %d" % (a[0], a[1], b[0], b[1]))
    lines += ["", "terrain"]
    for row in grid:
        lines.append("".join(row))
    path = os.path.join(folder, "map_%02d.txt" % mapdef["number"])
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- the maps


def ellipse(cx, cy, rx, ry):
    def f(x, y):
        return 1.0 - math.hypot((x - cx) / rx, (y - cy) / ry)
    return f


def cap(f, hi=0.24):
    return lambda x, y: min(hi, f(x, y))


def ridge(cx=None, cy=None, width=4.0, height=0.4, passes=()):
    """A mountain chain along x = cx or y = cy, lowered at the passes (ranges along the chain)."""
    def f(x, y):
        along = y if cx is not None else x
        wiggle = 2.5 * math.sin(along / 5.0) + 1.2 * math.sin(along / 2.3)
        d = abs(x - cx - wiggle) if cx is not None else abs(y - cy - wiggle)
        v = height * max(0.0, 1 - d / width)
        if any(a <= along <= b for a, b in passes):
            v *= 0.25
        return v
    return f


def union(*fs):
    return lambda x, y: max(f(x, y) for f in fs)


def clamp_edges(f, margin=3, sea=-0.5):
    """Deep water along the map's edge, so every border hex has terrain and the land ends."""
    def g(x, y):
        d = min(x, y, SIZE - 1 - x, SIZE - 1 - y)
        v = f(x, y)
        return v if d >= margin else min(v, sea + d * 0.1)
    return g


def defeat_std(period=False, ally=False, damage=75):
    out = ["damage %d" % damage, "troops 85"]
    if period:
        out.insert(0, "period")
    if ally:
        out.insert(0, "ally")
    return out


MAPS = [
    dict(number=1, seed=101, era=0, start="1940-08-10", period=60, climate="temperate", rivers=5,
         comment="Two sides across a narrow sea: an island kingdom against the continent.",
         title="海峡の空",
         desc=["島国の空軍が大陸からの航空攻勢を迎え撃つ。",
               "海峡をはさんだ二つの陣営の航空決戦。",
               "攻撃側は期間内に敵の工業と空港を叩け。",
               "守る側は戦力を保ち、期間を耐え抜け。"],
         shape=clamp_edges(union(cap(lambda x, y: 0.55 * (1 - math.hypot((x - 18) / 17, (y - 22) / 20))),
                                 lambda x, y: min(0.2, 0.06 * (x + y - 66)) +
                                 0.3 * max(0.0, (x + y - 104) / 14.0)), margin=2),
         sides=[dict(number=1, name="王立空軍", nation="britain", capital=(17, 24), airports=6,
                     max=24, first=0, deploy=16, materials=42000,
                     defeat=defeat_std()),
                dict(number=2, name="大陸航空艦隊", nation="germany", capital=(47, 44), airports=6,
                     max=24, first=24, deploy=16, materials=42000,
                     defeat=defeat_std(period=True))],
         neutral=["town", "town"]),
    dict(number=2, seed=202, era=0, start="1941-06-22", period=90, climate="temperate", rivers=6,
         comment="Two sides on a wide plain of rivers, forests and marshes.",
         title="大平原の戦い",
         desc=["平原と大河を越えて二つの大国が激突する。",
               "森と沼地の間に散らばる飛行場を守りぬけ。",
               "工場と製油所を失えば空軍は立ち枯れる。",
               ""],
         shape=clamp_edges(lambda x, y: 0.16 + 0.002 * (x - 32) - (0.5 if x + y < 16 else 0.0)),
         rough=0.55,
         sides=[dict(number=1, name="東方航空軍", nation="germany", capital=(12, 34), airports=7,
                     max=28, first=0, deploy=18, materials=48000, defeat=defeat_std(period=True)),
                dict(number=2, name="赤色空軍", nation="soviet", capital=(52, 30), airports=7,
                     max=28, first=28, deploy=18, materials=48000, defeat=defeat_std())],
         band=4),
    dict(number=3, seed=303, era=0, start="1942-08-07", period=120, climate="temperate", rivers=3,
         comment="Three sides on islands: one empire against two allies.",
         title="南洋の島々",
         desc=["南の海に浮かぶ島々をめぐる三つどもえの航空戦。",
               "帝国は二つの同盟国を相手に制空権を争う。",
               "同盟国は互いに助け合い帝国の拠点を叩け。",
               "島と島の間の海が航続距離を試す。"],
         shape=clamp_edges(cap(union(ellipse(32, 16, 15, 9), ellipse(14, 46, 11, 12),
                                     ellipse(50, 46, 11, 12), ellipse(32, 36, 4, 3))), margin=2),
         rough=0.5,
         sides=[dict(number=1, name="帝国海軍航空隊", nation="japan", capital=(32, 14), airports=10,
                     max=28, first=0, deploy=28, materials=64000, reach=0.85, towns=5, cities=3,
                     defeat=defeat_std(damage=85)),
                dict(number=2, name="合衆国航空軍", nation="usa", capital=(50, 47), airports=8,
                     max=20, first=28, deploy=6, materials=38000, ally=3,
                     defeat=defeat_std(ally=False, damage=85)),
                dict(number=3, name="英連邦空軍", nation="britain", capital=(14, 47), airports=8,
                     max=20, first=48, deploy=6, materials=34000, ally=2, control=0,
                     defeat=defeat_std(ally=False, damage=85))],
         neutral=["town", "town"]),
    dict(number=4, seed=404, era=0, start="1939-09-15", period=150, climate="temperate", rivers=6,
         comment="Four sides in the corners of one continent, two alliances.",
         title="四国戦争",
         desc=["大陸の四隅の四国が二つの同盟に分かれて戦う。",
               "中央の山脈が四国を隔て、峠が攻め口となる。",
               "同盟国が倒れれば自らも倒れる。",
               "盟友と力を合わせ敵の同盟を崩せ。"],
         shape=clamp_edges(lambda x, y: 0.16 + max(
             ridge(cx=32, passes=((18, 22), (42, 46)))(x, y),
             ridge(cy=32, passes=((18, 22), (42, 46)))(x, y))
             - (0.6 if math.hypot(x - 32, y - 32) < 4 else 0.0)),
         rough=0.5,
         sides=[dict(number=1, name="ドイツ空軍", nation="germany", capital=(14, 14), airports=8,
                     max=20, first=0, deploy=20, materials=42000, ally=4,
                     defeat=defeat_std(ally=True, damage=85)),
                dict(number=2, name="フランス空軍", nation="france", capital=(50, 14), airports=8,
                     max=20, first=20, deploy=12, materials=36000, ally=3,
                     defeat=defeat_std(ally=True, damage=85)),
                dict(number=3, name="英国空軍", nation="britain", capital=(14, 50), airports=8,
                     max=20, first=40, deploy=12, materials=36000, ally=2,
                     defeat=defeat_std(ally=True, damage=85)),
                dict(number=4, name="ソビエト空軍", nation="soviet", capital=(50, 50), airports=8,
                     max=20, first=60, deploy=12, materials=36000, ally=1,
                     defeat=defeat_std(ally=True, damage=85))],
         neutral=["city", "town", "town", "town"]),
    dict(number=5, seed=505, era=1, start="1968-02-01", period=45, climate="cold", rivers=4,
         comment="Two sides in a northern land of fjords, forests and snow mountains.",
         title="北極圏の対決",
         desc=["凍てつく北の大地でジェット機が激突する。",
               "フィヨルドと雪山の間に基地を守れ。",
               "地対空ミサイルと巡航ミサイルが空を制する。",
               "短い期間で決着をつけよ。"],
         shape=clamp_edges(lambda x, y: 0.14 + 0.05 * math.sin(x / 9.0) + 0.003 * (y - 20)
                           + ridge(cx=32, width=5, height=0.45, passes=((24, 28), (46, 50)))(x, y)
                           - (0.3 if ((x + 2.5 * math.sin(y / 2.5)) % 13 < 1.6 and y < 19 + (x * 7) % 6) else 0.0) - (0.5 if y < 9 else 0.0)),
         rough=0.6,
         sides=[dict(number=1, name="北方防空軍", nation="usa", capital=(14, 40), airports=6,
                     max=24, first=0, deploy=15, materials=90000, defeat=defeat_std(damage=85)),
                dict(number=2, name="北洋航空軍", nation="soviet", capital=(50, 40), airports=6,
                     max=24, first=24, deploy=15, materials=90000, defeat=defeat_std(period=True, damage=85))],
         band=3),
    dict(number=6, seed=606, era=1, start="1973-10-06", period=60, climate="arid", rivers=2,
         comment="Three sides in a desert by the sea with one green river valley.",
         title="砂漠の三国",
         desc=["砂漠と一本の大河をめぐる三国の争い。",
               "同盟はない。隣国はすべて敵だ。",
               "製油所を守り、燃料を切らすな。",
               ""],
         shape=clamp_edges(lambda x, y: 0.14 + 0.004 * (y - 14) - (0.55 if y < 10 else 0.0)),
         river_line=lambda y: 32 + 3 * math.sin(y / 6.0) if y < 58 else None, river_banks=":",
         rough=0.5,
         sides=[dict(number=1, name="西部航空軍", nation="france", capital=(10, 30), airports=5,
                     max=20, first=0, deploy=12, materials=80000, defeat=defeat_std()),
                dict(number=2, name="合衆国空軍", nation="usa", capital=(54, 30), airports=5,
                     max=20, first=20, deploy=12, materials=80000, defeat=defeat_std()),
                dict(number=3, name="南部防空軍", nation="soviet", capital=(32, 54), airports=5,
                     max=20, first=40, deploy=12, materials=80000, defeat=defeat_std())],
         neutral=["city", "town", "town"]),
    dict(number=7, seed=707, era=1, start="1982-05-01", period=90, climate="temperate", rivers=4,
         comment="Four sides on a peninsula and islands, two alliances of sea powers.",
         title="環海の同盟",
         desc=["半島と島々に分かれた四国が二つの同盟で争う。",
               "海を越える長距離攻撃と艦上からの迎撃。",
               "同盟国が倒れれば自らも倒れる。",
               "ミサイル陣地の配置が勝敗を分ける。"],
         shape=clamp_edges(cap(union(ellipse(16, 16, 12, 11), ellipse(48, 16, 12, 11),
                                     ellipse(16, 48, 12, 11), ellipse(48, 48, 12, 11),
                                     lambda x, y: 0.3 - abs(x - 32) / 10.0 if 12 < y < 52 else -1)),
                           margin=2),
         rough=0.5,
         sides=[dict(number=1, name="日本航空隊", nation="japan", capital=(16, 16), airports=5,
                     max=20, first=0, deploy=12, materials=85000, ally=2,
                     defeat=defeat_std(ally=True)),
                dict(number=2, name="英国航空隊", nation="britain", capital=(16, 48), airports=5,
                     max=20, first=20, deploy=12, materials=85000, ally=1,
                     defeat=defeat_std(ally=True)),
                dict(number=3, name="米国航空隊", nation="usa", capital=(48, 16), airports=5,
                     max=20, first=40, deploy=12, materials=85000, ally=4,
                     defeat=defeat_std(ally=True)),
                dict(number=4, name="ソ連航空隊", nation="soviet", capital=(48, 48), airports=5,
                     max=20, first=60, deploy=12, materials=85000, ally=3,
                     defeat=defeat_std(ally=True))],
         neutral=["town", "town"]),
    dict(number=8, seed=808, era=1, start="1985-09-01", period=120, climate="temperate", rivers=5,
         comment="Two sides on either side of a great river in hilly, wooded country.",
         title="大河の防衛線",
         desc=["大河を境ににらみ合う二つの陣営。",
               "丘陵と森に隠れた陣地網を突破せよ。",
               "守る側は期間を耐えれば勝利する。",
               ""],
         shape=clamp_edges(lambda x, y: 0.2 + 0.12 * math.sin(y / 5.0) * math.cos(x / 7.0)),
         river_line=lambda y: 32 + 2 * math.sin(y / 4.0), river_banks=".",
         rough=0.6,
         sides=[dict(number=1, name="西方航空軍", nation="germany", capital=(12, 32), airports=8,
                     max=32, first=0, deploy=20, materials=100000, defeat=defeat_std()),
                dict(number=2, name="東方航空軍", nation="soviet", capital=(52, 32), airports=8,
                     max=32, first=32, deploy=20, materials=100000, defeat=defeat_std(period=True))],
         band=3),
    dict(number=9, seed=909, era=0, start="1944-06-06", period=60, climate="temperate", rivers=5,
         comment="Campaign map: a homeland under the bombers of two allies from over the sea.",
         title="本土防空戦", campaign=True,
         desc=["海の向こうから二つの同盟国の爆撃機が押し寄せる。",
               "工業地帯を守りぬき、期間いっぱい耐えれば勝利。",
               "迎撃機をどの飛行場に置くかが勝敗を分ける。",
               "敵の護衛戦闘機は日ごとに遠くまで届く。"],
         shape=clamp_edges(lambda x, y: 0.18 + 0.006 * (x - 24) - (0.6 if x < 14 else 0.0)
                           - (0.5 if x < 22 and 20 < y < 44 else 0.0)),
         rough=0.55,
         sides=[dict(number=1, name="本土防空軍", nation="germany", capital=(48, 32), airports=9,
                     max=32, first=0, deploy=24, materials=52000, towns=5, cities=3,
                     defeat=defeat_std(damage=80)),
                dict(number=2, name="合衆国戦略空軍", nation="usa", capital=(8, 12), airports=6,
                     max=24, first=32, deploy=16, materials=60000, ally=3,
                     defeat=defeat_std(period=True, damage=85)),
                dict(number=3, name="英国爆撃軍団", nation="britain", capital=(8, 52), airports=6,
                     max=24, first=56, deploy=16, materials=56000, ally=2,
                     defeat=defeat_std(period=True, damage=85))],
         neutral=["town", "town"]),
    dict(number=10, seed=1010, era=1, start="1988-08-01", period=60, climate="cold", rivers=4,
         comment="Campaign map: a northern homeland against two allied sea powers.",
         title="最後の防空圏", campaign=True,
         desc=["北の大地に最後の防空網が張りめぐらされる。",
               "東の島国と海を渡る大国が同時に攻め寄せる。",
               "ミサイル陣地と迎撃機で空の門を閉ざせ。",
               "燃料と予備機の尽きる前に敵の翼を折れ。"],
         shape=clamp_edges(lambda x, y: 0.16 + 0.004 * (32 - y)
                           + ridge(cy=24, width=4, height=0.35, passes=((20, 24), (40, 44)))(x, y)
                           - (0.55 if y > 50 else 0.0)),
         rough=0.6,
         sides=[dict(number=1, name="北方防空軍", nation="soviet", capital=(32, 16), airports=8,
                     max=32, first=0, deploy=24, materials=110000, towns=5, cities=3,
                     defeat=defeat_std(damage=85)),
                dict(number=2, name="合衆国遠征軍", nation="usa", capital=(12, 56), airports=6,
                     max=20, first=32, deploy=14, materials=90000, ally=3,
                     defeat=defeat_std(period=True, damage=85)),
                dict(number=3, name="東方航空隊", nation="japan", capital=(52, 56), airports=6,
                     max=20, first=52, deploy=14, materials=80000, ally=2,
                     defeat=defeat_std(period=True, damage=85))],
         neutral=["town", "town"]),
]


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for mapdef in MAPS:
        write_map(mapdef, folder)


if __name__ == "__main__":
    main()
