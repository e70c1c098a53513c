#!/usr/bin/env python3
"""Writes the scenario map sources map_nn.txt of this folder.

Each map below is a short description: the land's shape, its climate, the sides with their
capitals and forces. From it the script grows the terrain (fractal height and moisture over
shapes seen through a noisy warp, rivers running downhill to the sea, straits between lands kept
apart), places every side's buildings inside its own territory (factories, refineries and the
big city in the rear, airports spread out, ports on the coast), joins them by roads and railways
that take the cheapest way over low ground, and writes the side's own line-up, deploy records
and base spots. The output is the readable source the data kit compiles; edit the sources by
hand or run this again (it is deterministic).

    python3 data/maps/map_gen.py            # rewrites every map_nn.txt beside this script
    python3 data/maps/map_gen.py 3 7        # rewrites map_03.txt and map_07.txt
"""
import math
import os
import random

SIZE = 64
# Index = terrain code; code 3 has no letter (its thumbnail colour is magenta, no ground's).
LETTERS = " .,?~-wWfFhHmMsStTkKnN:g"
WATER = set("~-wW")
SEA = set("-wW")
BASE_OK = set(".:fFhHstTkK")  # terrain that takes a ground position
BUILD_OK = set(".:fhsgtk,")    # where a building may stand


# ---------------------------------------------------------------- hex geometry (odd rows right)


def to_cube(col, row):
    x = col - (row - (row & 1)) // 2
    return x, -x - row, row


def dist(a, b):
    ax, ay, az = to_cube(*a)
    bx, by, bz = to_cube(*b)
    return max(abs(ax - bx), abs(ay - by), abs(az - bz))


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


def warp(f, seed, amp=3.0, cell=8):
    """f seen through a noisy lens: coasts and ridges bend and fray instead of following the
    ellipses and lines they are made of."""
    r = random.Random(seed)
    nx, ny = Noise(r, cell), Noise(r, cell)
    fine_x, fine_y = Noise(r, 3), Noise(r, 3)

    def g(x, y):
        cx, cy = min(max(x, 0), SIZE - 1), min(max(y, 0), SIZE - 1)
        dx = (nx.at(cx, cy) - 0.5) * 2 * amp + (fine_x.at(cx, cy) - 0.5) * amp * 0.6
        dy = (ny.at(cx, cy) - 0.5) * 2 * amp + (fine_y.at(cx, cy) - 0.5) * amp * 0.6
        return f(x + dx, y + dy)
    return g


CLIMATES = {
    # lowland plain, farmland, forest, dense forest, hills, high hills, mountains, peaks, dry
    "temperate": dict(plain=".", farm=":", forest="f", dense="F", hill="h", high="H",
                      mount="m", peak="M", dry="s", marsh=","),
    "cold": dict(plain="g", farm=".", forest="t", dense="T", hill="k", high="K",
                 mount="n", peak="N", dry="g", marsh=","),
    "arid": dict(plain="g", farm=":", forest="g", dense="g", hill="K", high="H",
                 mount="m", peak="M", dry="s", dunes="S", marsh="g"),
}


def grow_terrain(mapdef, rng):
    height = fractal(rng)
    moist = fractal(rng)
    if "turn" in mapdef:
        # A map turned from another lie of the land turns its height and moisture with its shape,
        # so that hills, forests and lakes keep their places on it.
        height, moist = mapdef["turn"](height), mapdef["turn"](moist)
    shape = mapdef["shape"]
    climate = CLIMATES[mapdef["climate"]]
    wet = mapdef.get("moisture", 0.0)  # shifts the whole map wetter (+) or drier (-)
    elev = [[shape(x, y) + (height(x, y) - 0.5) * mapdef.get("rough", 0.7) for x in range(SIZE)]
            for y in range(SIZE)]
    marsh_zone = mapdef.get("marsh_zone", lambda x, y: 0.0)
    grid = [[None] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            e = elev[y][x]
            m = moist(x, y) + wet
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
                ch = climate["hill"] if m < 0.6 else climate["forest"]
            elif mapdef["climate"] == "arid":
                # Sand seas and dune fields, rocky scrub between them; oases are rare.
                if m < 0.47:
                    ch = climate["dunes"] if m < 0.4 else climate["dry"]
                elif m < 0.6:
                    ch = climate["plain"]
                else:
                    ch = climate["dry"] if m < 0.66 else climate["farm"]
            else:
                z = marsh_zone(x, y)
                if z > 0 and e < 0.18 + 0.1 * z and m > 0.5 - 0.25 * z:
                    ch = climate["marsh"] if m < 0.62 + 0.1 * z else "~"
                elif m > 0.66:
                    ch = climate["dense"]
                elif m > 0.57:
                    ch = climate["forest"]
                elif e < 0.05 and m > 0.5:
                    ch = climate["marsh"]
                elif 0.36 < m < 0.5:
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
    for line in mapdef.get("river_lines", []):
        great_river(grid, line, mapdef.get("river_banks", ":"))
    rivers(grid, elev, mapdef, rng)
    if "apart" in mapdef:
        separate(grid, mapdef["apart"])
    return grid, elev


def separate(grid, first):
    """Sea between two lands: wherever a hex of the first (first(x, y) true) lies within two hexes of land of
    the other, both go under shallow water, so that no land path joins them."""
    side = [[bool(first(x, y)) for x in range(SIZE)] for y in range(SIZE)]
    cut = []
    for y in range(SIZE):
        for x in range(SIZE):
            if grid[y][x] in SEA:
                continue
            near = [(a, b) for b in range(max(0, y - 2), min(SIZE, y + 3))
                    for a in range(max(0, x - 2), min(SIZE, x + 3)) if dist((x, y), (a, b)) <= 2]
            if any(grid[b][a] not in SEA and side[b][a] != side[y][x] for a, b in near):
                cut.append((x, y))
    for x, y in cut:
        grid[y][x] = "-"


def across(centre_of):
    """A river line that runs west-east, along y = centre_of(x); a bare line runs north-south."""
    return ("across", centre_of)


def great_river(grid, line, banks):
    """A broad river along x = line(y) (or y = f(x) for a line across(f)) to the sea, with
    cultivated banks."""
    east_west = isinstance(line, tuple)
    centre_of = line[1] if east_west else line
    for v in range(SIZE):
        c = centre_of(v)
        if c is None:
            continue
        for u in range(SIZE):
            x, y = (v, u) if east_west else (u, v)
            d = abs(u - c)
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
                        for (c, n), s in zip(caps, mapdef["sides"])
                        if s.get("region", lambda x, y: True)(x, y))
            if not ds:
                continue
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
        edge = mapdef.get("inland", 3)  # hexes kept free of buildings along the map's edges
        for y in range(edge, SIZE - edge):
            for x in range(edge, SIZE - edge):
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

    # A side's buildings stand at most depth_max hexes from the nearest enemy capital, so that
    # the enemy's bombers, which reach only so far from their airports, find what its defeat
    # needs within their reach.
    def deep_enough(side, c):
        limit = next((s.get("depth_max") for s in mapdef["sides"] if s["number"] == side), None)
        return limit is None or depth(side, c) <= limit

    def pick(side, kind, how, gap=2, coast=False):
        cands = [c for c in candidates(side, coast=coast) if free(*c, gap=gap) and
                 deep_enough(side, c)]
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
        for _ in range(s.get("big_factories", 1)):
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


# What a hex costs a road or a railway: railways keep to the valleys and plains, roads climb.
RAIL_COST = {".": 1, ":": 1, "g": 1.1, "s": 1.3, "f": 1.6, "t": 1.6, "F": 2.2, "T": 2.2, ",": 4,
             "h": 3.5, "k": 3.5, "H": 6, "K": 6, "S": 4, "~": 5, "-": 40,
             "m": 25, "n": 25, "M": 60, "N": 60}
ROAD_COST = {".": 1, ":": 1, "g": 1, "s": 1.2, "f": 1.4, "t": 1.4, "F": 1.8, "T": 1.8, ",": 3,
             "h": 2, "k": 2, "H": 3.5, "K": 3.5, "S": 3, "~": 4, "-": 14,
             "m": 9, "n": 9, "M": 30, "N": 30}


def routes_from(start, grid, elev, costs):
    """Cheapest paths from start over the play area: (cost, previous hex) of every hex."""
    import heapq
    best = {start: 0.0}
    prev = {}
    todo = [(0.0, start)]
    while todo:
        c, p = heapq.heappop(todo)
        if c > best.get(p, 1e18):
            continue
        for n in neighbours(*p):
            x, y = n
            if not (2 <= x <= 61 and 2 <= y <= 61):
                continue
            step = costs.get(grid[y][x])
            if step is None:
                continue
            # Low ground is cheaper: the line keeps to the valley floors and the river banks.
            nc = c + step + 6.0 * max(0.0, elev[y][x])
            if nc < best.get(n, 1e18):
                best[n] = nc
                prev[n] = p
                heapq.heappush(todo, (nc, n))
    return best, prev


def route_points(a, b, prev):
    """The hexes of the path a-b, cut down to the points where it turns."""
    path = [b]
    while path[-1] != a:
        path.append(prev[path[-1]])
    path.reverse()
    points = [path[0]]
    for i in range(1, len(path) - 1):
        before = to_cube(*path[i - 1]), to_cube(*path[i])
        after = to_cube(*path[i]), to_cube(*path[i + 1])
        d0 = tuple(q - p for p, q in zip(*before))
        d1 = tuple(q - p for p, q in zip(*after))
        if d0 != d1:
            points.append(path[i])
    points.append(path[-1])
    return points


def links(buildings, grid, elev, kinds, costs, limit=80.0):
    """Paths of a cheapest spanning tree over the buildings of the given kinds, each a list of
    the points where it turns; pairs dearer than limit stay unjoined."""
    pts = [(b[0], b[1]) for b in buildings if b[2] in kinds]
    if len(pts) < 2:
        return []
    tables = {p: routes_from(p, grid, elev, costs) for p in pts}
    inside = {pts[0]}
    out = []
    while len(inside) < len(pts):
        best = None
        for a in inside:
            for b in pts:
                if b in inside:
                    continue
                c = tables[a][0].get(b)
                if c is not None and c <= limit and (best is None or c < best[0]):
                    best = (c, a, b)
        if best is None:
            break
        inside.add(best[2])
        out.append(route_points(best[1], best[2], tables[best[1]][1]))
    return out


def path_lines(key, points):
    """Statements of one path, at most 32 points a statement, each piece starting where the
    last ended."""
    out = []
    for i in range(0, len(points) - 1, 31):
        chunk = points[i:i + 32]
        out.append(key + " " + " ".join("%d %d" % p for p in chunk))
    return out


# ---------------------------------------------------------------- the aircraft tables

NATION_NO = {"japan": 1, "germany": 2, "usa": 3, "britain": 4, "soviet": 5, "france": 6}


def aircraft_table(era):
    """The rows of data/aircraft_era<era>.txt that describe a type, each as its fields split at
    '|' and the words of the first of them (the type's number first)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                        "aircraft_era%d.txt" % era)
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split("|")
            head = parts[0].split()
            if head and head[0].isdigit():
                yield head, parts


def aircraft_rows(era):
    """{id: (nation, category, development start, service date)} of every type in
    data/aircraft_era<era>.txt."""
    return {int(head[0]): (int(head[1]), head[2], head[-2], head[-1])
            for head, _ in aircraft_table(era)}


def bomb_radii(era):
    """{id: bombing radius in hexes} of every type of data/aircraft_era<era>.txt that bombs
    buildings: two fifths of the hexes its bombing loadout's fuel and drop tank last at cruise,
    as the computer counts it when it picks a target."""
    out = {}
    for head, parts in aircraft_table(era):
        roles = head[8]
        burn = int(head[11].split("/")[0])
        fuel = int(head[12].rstrip("t"))  # the figure as stored, tens of litres or not
        if not ("B" in roles or "H" in roles) or burn == 0:
            continue
        loadouts = [p.strip() for p in parts[2:5] if p.strip() != "-"]
        chosen = next((l for l in loadouts if set(l.split(":")[0]) & set("BH")), loadouts[0])
        fields = chosen.split(":")
        tank = int(fields[2]) if len(fields) > 2 else 0
        out[int(head[0])] = ((fuel + tank) // burn + 1) * 2 // 5
    return out


def troop_cost(era, deploys):
    """The materials that buy the aircraft of the deploy records (a troop is a full
    complement of its type)."""
    price = {int(head[0]): int(head[6]) * int(head[-5]) for head, _ in aircraft_table(era)}
    return sum(price[d[0]] for d in deploys)


def days_between(a, b):
    """Whole days from date a to date b (YYYY-MM or YYYY-MM-DD)."""
    import datetime
    da = datetime.date(*[int(v) for v in (a.split("-") + ["1"])[:3]])
    db = datetime.date(*[int(v) for v in (b.split("-") + ["1"])[:3]])
    return (db - da).days


def line_up(mapdef, s):
    """The side's own line-up: each type of its nation and in service at the map's start; the
    types to develop are not yet in service, begun by the start and ready on their service date
    within the map's period (one factory takes a day off a development each morning)."""
    rows = aircraft_rows(mapdef["era"])
    start = mapdef["start"]
    groups = {k: s.get(k, []) for k in ("fighters", "bombers", "attack", "recon", "develop")}
    for kind, ids in groups.items():
        for t in ids:
            nation, _, dev_start, service = rows[t]
            if nation != NATION_NO[s["nation"]]:
                raise SystemExit("map %d: type %d is not %s's" % (mapdef["number"], t, s["nation"]))
            if kind != "develop" and service > start[:7]:
                raise SystemExit("map %d: type %d enters service %s" % (mapdef["number"], t, service))
            if kind == "develop" and not (dev_start <= start[:7] < service and
                                          days_between(start, service) <= mapdef["period"]):
                raise SystemExit("map %d: type %d cannot be developed in the map" % (mapdef["number"], t))
    dev = [(t, days_between(start, rows[t][3])) for t in groups["develop"]]
    return groups, dev


# ---------------------------------------------------------------- the source text


def side_text(mapdef, s, buildings, rng):
    era = mapdef["era"]
    lines = ["", "side %d" % s["number"], "name %s" % s["name"], "nation %s" % s["nation"],
             "control %d" % s.get("control", 0), "ally %d" % s.get("ally", 0),
             "materials %d" % (0 if s["materials"] == "troops" else s["materials"]),
             "fuel %d" % s.get("fuel", 300000)]
    for d in s["defeat"]:
        lines.append("defeat %s" % d)
    bases = s.get("bases", [6, 2, 0, 0] if era == 0 else [6, 3, 2, 2])
    lines.append("bases %d %d %d %d" % tuple(bases))
    lines.append("troops %d %d" % (s["first"], s["max"]))
    groups, dev = line_up(mapdef, s)
    fighters, bombers = groups["fighters"], groups["bombers"] or groups["fighters"][:1]
    attackers = groups["attack"] or bombers[:1]
    lines.append("# fighters %s, bombers %s, attack %s, reconnaissance %s" %
                 (fighters, groups["bombers"], groups["attack"], groups["recon"]))
    # The types in development come first, so that the automatic production gives them the first
    # small factories, and the fighters that do not bomb next. The big factories build the first
    # type that bombs buildings, and a troop refills only from its own type: the longest-reaching
    # bomber leads the types that bomb, so that the bombers keep their reach all the map long.
    radii = bomb_radii(era)
    bombing = sorted([t for t in fighters + groups["bombers"] + groups["attack"] if t in radii],
                     key=lambda t: -radii[t])
    # A side may name the bomber its big factories build (lead), where the longest-reaching one
    # was too few to keep the bomber troops flying.
    if "lead" in s:
        bombing.remove(s["lead"])
        bombing.insert(0, s["lead"])
    for t, days in dev:
        lines.append("stock %d 0 %d" % (t, days))
    # A side may give a type its own reserve (stocks) and hold its troops to a number (troops):
    # the types that were few there and then.
    stocks = s.get("stocks", {})
    for t in fighters:
        if t not in radii:
            lines.append("stock %d %d" % (t, stocks.get(t, s.get("fighter_stock", 24))))
    for t in bombing:
        lines.append("stock %d %d" % (t, stocks.get(t, s.get("fighter_stock", 24) if t in fighters
                                                    else s.get("bomber_stock", 12))))
    for t in groups["bombers"] + groups["attack"]:
        if t not in radii:
            lines.append("stock %d %d" % (t, stocks.get(t, s.get("bomber_stock", 12))))
    for t in groups["recon"]:
        lines.append("stock %d %d" % (t, stocks.get(t, 4)))
    airports = [(b[0], b[1]) for b in buildings if b[3] == s["number"] and b[2] == "airport"]
    front = sorted(airports, key=lambda p: min(dist(p, t["capital"]) for t in mapdef["sides"]
                                                if t["number"] not in (s["number"], s.get("ally"))))
    deploys = []
    want = s.get("deploy", 0)
    # Forward airports hold the fighters and attack types, the rear ones the bombers; a side on
    # the defensive keeps fighters at both; a side may name its own patterns (forward, rear)
    # and its mix, the troops of each type (mixed_deploys).
    if "patterns" in s:
        patterns = s["patterns"]
    elif s.get("stance") == "defend":
        patterns = ("FFFA", "FBF")
    else:
        patterns = ("FFA", "BFB")
    kinds = {"F": fighters, "A": attackers, "B": bombers}
    used = {"F": 0, "A": 0, "B": 0}
    i = 0
    if "mix" in s:
        deploys = mixed_deploys(mapdef, s, groups, front, patterns, rng)
    else:
        while len(deploys) < want:
            ap = front[i % len(front)]
            forward = front.index(ap) < (len(front) + 1) // 2
            pattern = patterns[0 if forward else 1]
            kind = pattern[len(deploys) % len(pattern)]
            group = kinds[kind]
            t = group[used[kind] % len(group)]
            cap = s.get("troops", {})
            if t in cap and sum(1 for d in deploys if d[0] == t) >= cap[t]:
                # A type at its number of troops gives its turn to the next of its group.
                used[kind] += 1
                i += 1
                if i > 400:
                    break
                continue
            level = training_level(s, rng)
            if sum(1 for d in deploys if (d[2], d[3]) == ap) < 3:
                deploys.append((t, level, ap[0], ap[1]))
                used[kind] += 1
            i += 1
            if i > 400:
                break
    # A side may leave its last troops dealt unformed (drop: their number), so that it fields
    # fewer troops while the others, and the bases placed after them, stay where the full deal
    # put them.
    if s.get("drop"):
        deploys = deploys[:-s["drop"]]
    # A side may fly some troops as another type than the one dealt them (convert: {type:
    # (new type, troops)}, the last troops of the type first), so that the share of a type
    # changes while every troop keeps its airport and its crew.
    for t, (new, n) in s.get("convert", {}).items():
        for i in [i for i, d in enumerate(deploys) if d[0] == t][-n:]:
            deploys[i] = (new,) + tuple(deploys[i][1:])
    for t, level, x, y in deploys:
        lines.append("deploy %d %d %d %d" % (t, level, x, y))
    if s["materials"] == "troops":
        # The computer buys its troops' aircraft with the materials and spreads what is left
        # evenly over every type it stocks; a side whose numbers are those of its stock lines
        # gets just what its troops cost.
        lines[lines.index("materials 0")] = "materials %d" % troop_cost(era, deploys)
    return lines, bases


def training_level(s, rng):
    """A troop's training level: 3-5, or the range (lowest, highest) the side names as its
    `levels` (the crews of a side far more or far less trained than its enemy's)."""
    lo, hi = s.get("levels", (3, 5))
    return lo + rng.randrange(hi - lo + 1)


def mixed_deploys(mapdef, s, groups, front, patterns, rng):
    """The troops of a side that names its mix ({type: troops}): every type gets its number of
    troops, three at most at an airport, dealt round the airports from the front. A slot takes
    the kind its airport's pattern names at that troop of the airport (F fighters, A attack,
    B bombers, R reconnaissance), of that kind the type with the most troops still to place;
    a kind with none left gives the slot to the kind with the most left."""
    where = {}
    for kind, key in (("F", "fighters"), ("A", "attack"), ("B", "bombers"), ("R", "recon")):
        for t in groups[key]:
            where.setdefault(t, kind)
    left = dict(s["mix"])
    for t in left:
        if t not in where:
            raise SystemExit("map %d: mix type %d is not in the line-up" % (mapdef["number"], t))
    if sum(left.values()) > 3 * len(front):
        raise SystemExit("map %d: side %d's mix outgrows its airports" %
                         (mapdef["number"], s["number"]))
    order = list(left)
    deploys = []
    at = {ap: 0 for ap in front}
    i = 0
    while sum(left.values()):
        ap = front[i % len(front)]
        i += 1
        if at[ap] == 3:
            continue
        forward = front.index(ap) < (len(front) + 1) // 2
        pattern = patterns[0 if forward else 1]
        kind = pattern[at[ap] % len(pattern)]
        ready = [t for t in order if left[t] and where[t] == kind]
        if not ready:
            per_kind = {}
            for t in order:
                per_kind[where[t]] = per_kind.get(where[t], 0) + left[t]
            kind = max(per_kind, key=lambda k: per_kind[k])
            ready = [t for t in order if left[t] and where[t] == kind]
        t = max(ready, key=lambda t: left[t])
        left[t] -= 1
        at[ap] += 1
        deploys.append((t, training_level(s, rng), ap[0], ap[1]))
    return deploys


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


def moved_buildings(mapdef, grid, owner, buildings):
    """The buildings with those the map moves ({(x, y): (x, y) wanted}) each on the free hex of
    its side's ground nearest the wanted one, two hexes or more from every other building. The
    move comes after the deal, so that every other building, troop and spot stays where the deal
    put it."""
    out = list(buildings)
    edge = mapdef.get("inland", 3)
    for (ox, oy), want in sorted(mapdef.get("moves", {}).items()):
        i = next(i for i, b in enumerate(out) if (b[0], b[1]) == (ox, oy))
        side = out[i][3]
        others = [(b[0], b[1]) for j, b in enumerate(out) if j != i]
        cands = [(x, y) for y in range(edge, SIZE - edge) for x in range(edge, SIZE - edge)
                 if owner[y][x] == side and grid[y][x] in BUILD_OK and
                 all(dist((x, y), o) >= 2 for o in others)]
        x, y = min(cands, key=lambda c: (dist(c, want), c[1], c[0]))
        out[i] = (x, y) + tuple(out[i][2:])
    return out


def write_map(mapdef, folder):
    rng = random.Random(mapdef["seed"])
    grid, elev = grow_terrain(mapdef, rng)
    owner = territory_of(mapdef, grid)
    buildings = place_buildings(mapdef, grid, owner, rng)
    buildings = moved_buildings(mapdef, grid, owner, buildings)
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
        for path in links(own, grid, elev, road_kinds, ROAD_COST, limit=120.0):
            lines += path_lines("road", path)
        if n:
            for path in links(own, grid, elev, rail_kinds, RAIL_COST, limit=100.0):
                lines += path_lines("rail", path)
    # Main roads and railways across the front between the big cities.
    cities = [b for b in buildings if b[2] in ("big_city", "city")]
    for path in links(cities, grid, elev, {"big_city", "city"}, ROAD_COST, limit=100.0):
        lines += path_lines("road", path)
    capitals = [b for b in buildings if b[2] == "big_city"]
    for path in links(capitals, grid, elev, {"big_city"}, RAIL_COST, limit=150.0):
        lines += path_lines("rail", path)
    lines += ["", "terrain"]
    for row in grid:
        lines.append("".join(row))
    path = os.path.join(folder, "map_%02d.txt" % mapdef["number"])
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- the maps


def cap(f, hi=0.24):
    return lambda x, y: min(hi, f(x, y))


def chain(points, width=4.0, height=0.42, passes=()):
    """A mountain chain along a broken line, highest along its spine; at the passes (ranges
    of the distance along the chain, in hexes) it drops to hills."""
    segs = []
    run = 0.0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = math.hypot(bx - ax, by - ay)
        segs.append((ax, ay, bx, by, n, run))
        run += n

    def f(x, y):
        best, along = 1e9, 0.0
        for ax, ay, bx, by, n, start in segs:
            t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / (n * n)))
            d = math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay))
            if d < best:
                best, along = d, start + t * n
        v = height * max(0.0, 1 - best / width)
        if any(lo <= along <= hi for lo, hi in passes):
            v *= 0.3
        return v
    return f


def blob(cx, cy, rx, ry, h=0.5):
    """A rise of height h over the ellipse; land inside, falling off to the sea outside."""
    return lambda x, y: h * (1.0 - math.hypot((x - cx) / rx, (y - cy) / ry))


def union(*fs):
    return lambda x, y: max(f(x, y) for f in fs)


def mirror_rows(f):
    """f turned north for south: row y shows what f has at row SIZE - 1 - y."""
    return lambda x, y: f(x, SIZE - 1 - y)


def transpose(f):
    """f turned over the map's diagonal (x, y -> y, x): its west becomes the north, its east the
    south."""
    return lambda x, y: f(y, x)


def mirror_cols(f):
    """f turned east for west: column x shows what f has at column SIZE - 1 - x."""
    return lambda x, y: f(SIZE - 1 - x, y)


def turn_right(f):
    """f turned a quarter clockwise: its north becomes the east, its west the north."""
    return lambda x, y: f(y, SIZE - 1 - x)


def clamp_edges(f, margin=3, sea=-0.5, edges="nesw"):
    """Deep water along the map's edges (all four, or those named: n, e, s, w), so that the land
    ends there; a continent's land runs on past the other edges."""
    def g(x, y):
        far = SIZE * 2
        d = min(y if "n" in edges else far, SIZE - 1 - x if "e" in edges else far,
                SIZE - 1 - y if "s" in edges else far, x if "w" in edges else far)
        v = f(x, y)
        return v if d >= margin else min(v, sea + d * 0.1)
    return g


def defeat_std(period=False, ally=False, damage=75, troops=85):
    out = ["damage %d" % damage, "troops %d" % troops]
    if period:
        out.insert(0, "period")
    if ally:
        out.insert(0, "ally")
    return out


MAPS = [
    dict(number=1, seed=101, era=0, start="1940-08-10", period=60, climate="temperate", rivers=6,
         moisture=-0.06,
         comment="Two sides across a narrow sea: an island kingdom against the continent.",
         title="海峡の空",
         desc=["島国の空軍が大陸からの航空攻勢を迎え撃つ。",
               "海峡をはさんだ二つの陣営の航空決戦。",
               "攻撃側は期間内に敵の工業と空港を叩け。",
               "守る側は戦力を保ち、期間を耐え抜け。"],
         # The island: lowland in the south-east, moors and highlands in the north and west.
         # The continent: a coast running from the north-east to the south-west, rising to
         # wooded hills and a mountain corner in the south-east.
         shape=clamp_edges(union(
             warp(lambda x, y: min(0.22, blob(17, 31, 11, 24)(x, y)) +
                  0.34 * max(0.0, 1 - math.hypot((x - 12) / 6, (y - 12) / 8)) +
                  0.2 * max(0.0, 1 - math.hypot((x - 8) / 4, (y - 36) / 6)), 1101, amp=3.0),
             warp(lambda x, y: min(0.2, 0.05 * (x - 35 + 0.15 * (y - 32))) +
                  0.3 * max(0.0, (x + y - 100) / 14.0), 1102, amp=3.5)), margin=2),
         apart=lambda x, y: x + 0.15 * (y - 32) < 30,
         rough=0.6,
         sides=[dict(number=1, name="王立空軍", nation="britain", capital=(22, 42), airports=6,
                     max=24, first=0, deploy=16, drop=4, materials=42000,
                     region=lambda x, y: x + 0.15 * (y - 32) < 30,
                     # Fighter Command against the bomber fleets of two air fleets: twelve
                     # squadrons, fighters at every airport on the defensive but for a Blenheim
                     # squadron forward for the invasion ports and a Wellington squadron at the
                     # rear, whose raids by night were the side's flights in the dark (its
                     # fighters are day types, and the Beaufighter comes only in September),
                     # with the reserves that keep both at strength; the continent fields half
                     # as many troops again.
                     patterns=("FFA", "BFF"), convert={130: (132, 1)},
                     stocks={125: 12, 130: 24},
                     fighters=[132, 133], bombers=[130, 125], attack=[], develop=[129],
                     bases=[8, 4, 0, 0], defeat=defeat_std()),
                dict(number=2, name="大陸航空軍", nation="germany", capital=(52, 42), airports=6,
                     max=24, first=24, deploy=18, materials=42000,
                     region=lambda x, y: x + 0.15 * (y - 32) >= 30,
                     # Bombers at every airport: from the rear ones the island's west lies
                     # beyond their reach. The bomber fleets as they stood: the level bombers
                     # near half the troops, a third Bf109s, the Bf110 and the Ju87 a few each.
                     patterns=("FBF", "BFB"), bomber_stock=40,
                     fighters=[41, 46], bombers=[49, 50, 54], attack=[47], develop=[],
                     mix={41: 6, 46: 2, 47: 2, 49: 3, 50: 3, 54: 2},
                     bases=[5, 2, 0, 0], defeat=defeat_std(period=True))],
         # The continent's three rear airports moved half-way to the coast, as the air fleets
         # moved onto the fields behind the narrow sea: from them the bombers reach the island's
         # south-east by day and by night, instead of standing idle out of reach all map long.
         moves={(59, 50): (50, 51), (58, 24): (48, 24), (54, 6): (47, 9)},
         neutral=["town", "town"]),
    dict(number=2, seed=202, era=0, start="1941-06-22", period=90, climate="temperate", rivers=7,
         moisture=-0.04,
         comment="Two sides on a wide plain of great rivers, forests and marshes: Germany in the "
                 "east, the Soviet Union in the west, as on every map of the German campaign.",
         title="大平原の戦い", inland=6,
         desc=["平原と大河を越えて二つの大国が激突する。",
               "攻める側は森と沼地に散らばる飛行場を叩け。",
               "工場と製油所を失えば空軍は立ち枯れる。",
               "守る側は期間を耐え抜けば勝つ。"],
         # A continent: the land runs on past every edge but the sea in the north-east corner.
         # The shape is written with Germany in the west and turned east for west.
         turn=mirror_cols,
         shape=mirror_cols(warp(lambda x, y: 0.15 + 0.0015 * (x - 32) - (0.5 if x + y < 14 else 0.0)
                    + 0.14 * max(0.0, 1 - math.hypot((x - 10) / 9, (y - 56) / 6)), 2101, amp=4.0)),
         rough=0.45,
         river_lines=[lambda y: SIZE - 1 - (23 + 4 * math.sin(y / 7.0) + 1.5 * math.sin(y / 2.9)),
                      lambda y: SIZE - 1 - (41 + 3 * math.sin(y / 5.5 + 1.0) + 1.5 * math.sin(y / 3.3))],
         # The great marsh between the rivers in the south, and wet meadows along both.
         marsh_zone=mirror_cols(warp(lambda x, y: max(
             1.0 - math.hypot((x - 33) / 11, (y - 46) / 7),
             0.5 if abs(x - 23 - 4 * math.sin(y / 7.0)) < 4 else 0.0,
             0.5 if abs(x - 41 - 3 * math.sin(y / 5.5 + 1.0)) < 4 else 0.0), 2102, amp=3.0)),
         # The invader's veteran crews against a Soviet air force more than twice its size and
         # far less trained, most of it I-16s and I-153s; the new fighters and the Il-2 and
         # Pe-2 only a few regiments. Both sides' buildings lie within the other's reach, so
         # that the raids go on all the map long.
         sides=[dict(number=1, name="東方航空軍", nation="germany", capital=(53, 34), airports=10,
                     max=28, first=0, deploy=16, materials=48000, patterns=("FBFA", "BFF"),
                     bomber_stock=60, fighter_stock=40, depth_max=40, levels=(4, 6),
                     fighters=[59, 41, 46], bombers=[50, 49, 54], attack=[47], develop=[],
                     mix={59: 5, 41: 2, 46: 2, 50: 3, 49: 2, 47: 2}, towns=7, cities=4,
                     factories=3, refineries=3,
                     bases=[5, 2, 0, 0], defeat=defeat_std(period=True, damage=85)),
                dict(number=2, name="赤色空軍", nation="soviet", capital=(9, 30), airports=12,
                     max=40, first=28, deploy=36, materials=48000, stance="defend", levels=(1, 3),
                     stocks={175: 40, 170: 30}, depth_max=40, towns=5, cities=3,
                     fighters=[161, 174, 168, 172, 173], bombers=[175, 170, 165], attack=[164],
                     develop=[],
                     mix={161: 12, 174: 11, 168: 3, 172: 1, 173: 1, 175: 4, 170: 1, 164: 2, 165: 1},
                     bases=[7, 1, 0, 0], defeat=defeat_std())],
         band=4),
    dict(number=3, seed=303, era=0, start="1942-08-07", period=120, climate="temperate", rivers=3,
         comment="Three sides on islands: one empire against two allies.",
         title="南洋の島々",
         desc=["南の海に浮かぶ島々をめぐる三つどもえの航空戦。",
               "帝国は二つの同盟国を相手に制空権を争う。",
               "同盟国は互いに助け合い帝国の拠点を叩け。",
               "島と島の間の海が航続距離を試す。"],
         shape=clamp_edges(warp(union(
             cap(union(blob(32, 15, 16, 7), blob(14, 46, 10, 11), blob(50, 46, 11, 9),
                       blob(32, 36, 4, 3), blob(23, 29, 3, 2), blob(43, 27, 3, 2),
                       blob(7, 26, 3, 4), blob(57, 25, 2, 4), blob(31, 55, 5, 2))),
             lambda x, y: 0.45 * max(0.0, 1 - math.hypot((x - 29) / 9, (y - 14) / 2.5)) - 0.3,
             lambda x, y: 0.42 * max(0.0, 1 - math.hypot((x - 11) / 3, (y - 45) / 8)) - 0.3),
             3101, amp=3.5), margin=2),
         rough=0.5, moisture=0.04,
         # The empire falls when its last airport is lost: twelve of them, spread over its
         # islands, hold out against the two allies' bombers past the first weeks.
         sides=[dict(number=1, name="海軍航空隊", nation="japan", capital=(32, 14), airports=12,
                     max=28, first=0, deploy=24, materials=66000, reach=0.85, towns=5, cities=3,
                     # The navy's veteran crews of the first year of the war. The empire has no
                     # night fighter yet: its bombers fly the nights, a deeper reserve of them
                     # keeping their troops whole, and flak rings its bases against the allies'
                     # raids, which every half day now brings.
                     levels=(5, 7), fighter_stock=25, bomber_stock=18,
                     fighters=[2, 4], bombers=[12, 13, 10, 11], attack=[], recon=[27], develop=[],
                     bases=[10, 2, 0, 0], defeat=defeat_std(damage=95)),
                dict(number=2, name="合衆国空軍", nation="usa", capital=(50, 47), airports=8,
                     max=20, first=28, deploy=9, materials=40000, ally=3, stance="defend",
                     fighters=[82, 81, 100], bombers=[102, 91, 89, 90], attack=[], develop=[],
                     bases=[4, 2, 0, 0], defeat=defeat_std(ally=False, damage=85)),
                dict(number=3, name="英連邦空軍", nation="britain", capital=(14, 47), airports=8,
                     max=20, first=48, deploy=14, materials=40000, ally=2, control=0,
                     # Kittyhawk, Hudson and Beaufort squadrons, flown as the Hurricane II,
                     # the Wellington and the Beaufighter the tables hold; bombers at every
                     # airport and a deep reserve of them, so that the raids go on to the end.
                     # The Kittyhawks the most, one of their squadrons at a rear airport, where
                     # it patrols by day while those at the front stand by.
                     patterns=("FBF", "BFB"), bomber_stock=40,
                     fighters=[121, 129], bombers=[125], attack=[], develop=[],
                     mix={121: 6, 129: 3, 125: 5}, convert={129: (121, 2)},
                     bases=[4, 2, 0, 0], defeat=defeat_std(ally=False, damage=85))],
         neutral=["town", "town"]),
    dict(number=4, seed=404, era=0, start="1939-09-15", period=150, climate="temperate", rivers=6,
         comment="Four sides in the corners of one continent, two alliances: Germany in the "
                 "north-east, its Soviet ally in the south-west, France in the south-east and "
                 "Britain in the north-west.",
         title="四国戦争", inland=6,
         desc=["大陸の四隅の四国が二つの同盟に分かれて戦う。",
               "中央の山脈が四国を隔て、峠が攻め口となる。",
               "同盟国が倒れれば自らも倒れる。",
               "盟友と力を合わせ敵の同盟を崩せ。"],
         # A bent main range from west to east and a lower chain across it, both worn down
         # at their passes; a lake basin at the knot where they meet.
         # The land runs on past every edge of the map. The shape is written with Germany in the
         # north-west and turned a quarter clockwise.
         turn=turn_right,
         shape=turn_right(warp(lambda x, y: 0.15 + max(
             chain([(27, 3), (33, 14), (30, 26), (33, 38), (29, 50), (34, 61)], width=4.5,
                   height=0.46, passes=((15, 21), (42, 48)))(x, y),
             chain([(3, 29), (16, 34), (30, 31), (44, 28), (61, 34)], width=3.5, height=0.34,
                   passes=((10, 16), (42, 48)))(x, y))
             - (0.6 if math.hypot(x - 31, y - 31) < 3 else 0.0), 4101, amp=3.5)),
         rough=0.5,
         sides=[dict(number=1, name="ドイツ空軍", nation="germany", capital=(49, 14), airports=8,
                     max=20, first=0, deploy=20, materials=42000, ally=4,
                     fighters=[41, 46], bombers=[49, 54, 50], attack=[47], develop=[],
                     # Flak round its buildings holds its airports past the first weeks of the
                     # allies' raids, and the alliance gives up once its air force is down to a
                     # quarter of its troops, instead of holding out for weeks with a few
                     # squadrons that no longer reach anything while every side sits idle.
                     bases=[10, 2, 0, 0], defeat=defeat_std(ally=True, damage=90, troops=75)),
                dict(number=2, name="仏国空軍", nation="france", capital=(49, 50), airports=8,
                     max=20, first=20, deploy=12, materials=38000, ally=3, stance="defend",
                     fighters=[202, 207, 203], bombers=[209, 206], attack=[], recon=[208],
                     develop=[205], bases=[6, 2, 0, 0],
                     # A deeper reserve of Amiot and Farman bombers re-forms its bomber
                     # troops as bombers, so that its night raids go on into the autumn.
                     bomber_stock=30,
                     defeat=defeat_std(ally=True, damage=85)),
                dict(number=3, name="英国空軍", nation="britain", capital=(13, 14), airports=8,
                     max=20, first=40, deploy=14, materials=36000, ally=2, stance="defend",
                     fighters=[132, 133], bombers=[130, 125, 134], attack=[], develop=[],
                     bases=[5, 2, 0, 0], defeat=defeat_std(ally=True, damage=85)),
                dict(number=4, name="ソ連空軍", nation="soviet", capital=(13, 50), airports=8,
                     max=20, first=60, deploy=16, materials=36000, ally=1, stance="defend",
                     fighters=[161, 174], bombers=[175], attack=[], develop=[],
                     bases=[6, 1, 0, 0], defeat=defeat_std(ally=True, damage=90, troops=95))],
         # One German airport moved five hexes west, towards the middle of the continent, so
         # that the bombers both ways find targets in reach by night too, when the four
         # sides' day fighters stay on the ground.
         moves={(55, 27): (50, 27)},
         neutral=["city", "town", "town", "town"]),
    dict(number=5, seed=505, era=1, start="1968-02-01", period=45, climate="cold", rivers=4,
         comment="Two sides in a northern land of fjords, forests and snow mountains: fjords on"
                 " the west coast, the United States north of a snow range, the Soviet Union"
                 " south of it.",
         title="北極圏の対決",
         desc=["凍てつく北の大地でジェット機が激突する。",
               "守る側はフィヨルドと雪山の間の基地を守れ。",
               "地対空ミサイルと巡航ミサイルが空を制する。",
               "攻める側は短い期間で決着をつけよ。"],
         shape=clamp_edges(warp(lambda x, y: 0.14 + 0.05 * math.sin(y / 9.0) + 0.003 * (x - 20)
                                + chain([(8, 30), (22, 34), (36, 29), (50, 33), (62, 30)], width=5,
                                        height=0.45, passes=((15, 20), (40, 45)))(x, y)
                                - (0.3 if ((y + 2.5 * math.sin(x / 2.5)) % 13 < 1.6 and
                                           x < 19 + (y * 7) % 6) else 0.0)
                                - (0.5 if x < 9 else 0.0), 5101, amp=2.5)),
         rough=0.6,
         sides=[dict(number=1, name="米北方空軍", nation="usa", capital=(40, 14), airports=6,
                     max=24, first=0, deploy=15, materials="troops",
                     # The F-4E only months in service, the F-100D and F-106A squadrons still
                     # the many; the B-52H and B-58A wings a few squadrons each.
                     fighters=[83, 82, 96], bombers=[91, 98], attack=[84], recon=[94],
                     stocks={83: 18, 82: 36, 96: 36, 91: 24, 98: 12, 84: 24},
                     mix={83: 2, 82: 3, 96: 4, 91: 2, 98: 1, 84: 3},
                     bases=[4, 3, 2, 3], defeat=defeat_std(damage=85)),
                dict(number=2, name="南方航空軍", nation="soviet", capital=(40, 50), airports=6,
                     max=24, first=24, deploy=16, materials="troops", patterns=("FFB", "FBF"),
                     # The MiG-21 the main fighter, the MiG-17 still many, the MiG-19 few; the
                     # Tu-16 regiments many times the Tu-95's. No night fighter of the tables
                     # was in service yet: the Tu-16s fly the nights, a reserve deeper than the
                     # fighters' and the big factories' work keeping their regiments whole.
                     fighters=[173, 172, 162], bombers=[165, 175], attack=[],
                     stocks={162: 60, 172: 36, 173: 18, 165: 90, 175: 9},
                     mix={162: 7, 172: 4, 173: 2, 165: 4, 175: 1}, lead=165,
                     bases=[7, 2, 0, 3],
                     defeat=defeat_std(period=True, damage=85))],
         band=3),
    dict(number=6, seed=606, era=1, start="1973-10-06", period=60, climate="arid", rivers=0,
         moisture=-0.06,
         comment="Three sides in a desert by the sea with one green river valley.",
         title="砂漠の三国",
         desc=["砂漠と一本の大河をめぐる三国の争い。",
               "同盟はない。隣国はすべて敵だ。",
               "製油所を守り、燃料を切らすな。",
               ""],
         shape=clamp_edges(warp(lambda x, y: 0.14 + 0.004 * (y - 14) - (0.55 if y < 10 else 0.0)
                                + chain([(44, 40), (52, 47), (58, 58)], width=4, height=0.4)(x, y)
                                + chain([(4, 44), (12, 52), (18, 60)], width=3, height=0.3)(x, y),
                                6101, amp=3.0)),
         river_lines=[lambda y: (32 + 3 * math.sin(y / 6.0) + 1.2 * math.sin(y / 2.6)
                                 if y < 58 else None)],
         river_banks=":",
         rough=0.5,
         # Each side's materials buy just its troops' aircraft, so that its numbers are those of
         # its stock lines: the computer would spread the rest evenly over every type.
         sides=[dict(number=1, name="西部航空軍", nation="france", capital=(10, 30), airports=5,
                     max=20, first=0, deploy=12, materials="troops", patterns=("FBFA", "BFB"),
                     # The Mirage III the main fighter, the first Jaguar squadrons, whose reserve
                     # re-forms a wiped-out troop as Jaguars; a few of the strategic force's
                     # Mirage IVA. The Mirage IIIE flies by night and the Jaguar only bombs, so
                     # that the side's day patrols are the 12th wing's: its Super Mystere B2
                     # day fighters, flown as the Mystere IVA the tables hold.
                     fighters=[202, 201], bombers=[206], attack=[207],
                     stocks={202: 30, 201: 12, 207: 40, 206: 8},
                     mix={202: 5, 207: 3, 206: 2}, convert={202: (201, 2)},
                     bases=[5, 2, 1, 2], defeat=defeat_std()),
                dict(number=2, name="合衆国空軍", nation="usa", capital=(54, 30), airports=5,
                     max=20, first=20, deploy=10, materials="troops", patterns=("FBFA", "BFB"),
                     # The F-4E the main fighter, an F-100D squadron; the A-7D wings outnumber
                     # the F-111F's.
                     fighters=[83, 96], bombers=[93], attack=[85, 84],
                     stocks={83: 42, 96: 12, 93: 20, 85: 36, 84: 12},
                     mix={83: 4, 96: 1, 93: 2, 85: 3, 84: 1},
                     bases=[5, 2, 2, 2], defeat=defeat_std()),
                dict(number=3, name="南部防空軍", nation="soviet", capital=(32, 54), airports=5,
                     max=20, first=40, deploy=15, materials="troops", stance="defend", towns=5,
                     cities=3, fighters=[162, 168, 173], bombers=[165], attack=[], recon=[171],
                     # The MiG-21 the main fighter, the MiG-19 fewer, the first MiG-25P.
                     stocks={162: 48, 173: 18, 168: 8, 165: 30},
                     mix={162: 6, 173: 3, 168: 2, 165: 4},
                     bases=[8, 2, 0, 6], defeat=defeat_std(damage=90))],
         neutral=["city", "town", "town"]),
    dict(number=7, seed=707, era=1, start="1982-05-01", period=90, climate="temperate", rivers=4,
         comment="Three sides on a peninsula and islands: two allied island powers in the north "
                 "against a great continental power in the south.",
         title="環海の同盟",
         desc=["日米の同盟と大国ソ連が海をはさんで争う。",
               "海を越える長距離攻撃と艦上からの迎撃。",
               "同盟国が倒れれば自らも倒れる。",
               "ミサイル陣地の配置が勝敗を分ける。"],
         # In the west a long peninsula joins the northern island power's land to the great
         # power's western province; in the east two large islands, with small ones between.
         shape=clamp_edges(warp(cap(union(
             blob(15, 16, 11, 10), blob(15, 48, 11, 10), blob(13, 32, 4, 9),
             blob(49, 15, 11, 10), blob(49, 49, 11, 10), blob(32, 31, 3, 2),
             blob(33, 8, 2, 2), blob(31, 56, 3, 2))), 7101, amp=3.5), margin=2),
         rough=0.5,
         # Bombers at every airport of the island powers and the great power keep the raids going
         # both ways across the sea to the end; each side's materials buy just its troops'
         # aircraft, so that its numbers are those of its stock lines.
         sides=[dict(number=1, name="日本航空隊", nation="japan", capital=(16, 16), airports=5,
                     max=20, first=0, deploy=12, materials="troops", ally=2,
                     region=lambda x, y: y < 32 and x < 32, patterns=("BFB", "BFB"),
                     # The F-4EJ the most, the F-104J squadrons still many, the F-1 three
                     # squadrons of the 77 built. Every one of them is a night-capable type,
                     # whose rear troops fly their patrols by night and rest by day: the T-2 of
                     # the training wings, with its gun and Sidewinders, flies the day patrols
                     # from the rear airports in three of the F-104J's places.
                     fighters=[3, 2, 7], bombers=[4], attack=[], recon=[6],
                     stocks={3: 36, 2: 18, 4: 12, 7: 18}, mix={3: 5, 2: 4, 4: 3},
                     convert={2: (7, 3)},
                     bases=[6, 3, 0, 3], defeat=defeat_std(ally=True)),
                dict(number=2, name="米国航空隊", nation="usa", capital=(48, 16), airports=5,
                     max=20, first=20, deploy=12, materials="troops", ally=1,
                     region=lambda x, y: y < 32 and x >= 32, patterns=("FBFA", "BFB"),
                     # Fighters the most; a B-52H squadron, the F-111F, A-7D and A-10A wings.
                     # The F-15C and F-14A are night-capable types, whose rear troops fly their
                     # patrols by night and rest by day: the F-5E of the aggressor squadron,
                     # flown as the F-100D the tables hold, fly the day patrols from the rear
                     # airports in an F-14A's and an A-7D's places.
                     fighters=[87, 86, 96], bombers=[93, 91], attack=[89, 85], recon=[95],
                     stocks={87: 24, 86: 18, 93: 18, 91: 12, 85: 18, 89: 12},
                     mix={87: 3, 86: 2, 93: 2, 91: 1, 85: 2, 89: 1},
                     convert={86: (96, 1), 85: (96, 1)},
                     bases=[5, 3, 2, 2], defeat=defeat_std(ally=True)),
                dict(number=3, name="ソ連航空隊", nation="soviet", capital=(48, 48), airports=10,
                     max=40, first=40, deploy=24, materials="troops", patterns=("FBFB", "BFB"),
                     bomber_stock=30,
                     region=lambda x, y: y >= 32, towns=5, cities=3, factories=3, refineries=3,
                     # The MiG-23 the main fighter beside the MiG-25P; the Tu-16 regiments of
                     # the fleet's air arm many times the Tu-95's (the Su-25 was not yet in the
                     # east).
                     fighters=[163, 168], bombers=[175, 165], attack=[],
                     stocks={163: 60, 168: 24, 165: 48, 175: 12},
                     mix={163: 9, 168: 4, 165: 7, 175: 2},
                     bases=[10, 4, 3, 5], defeat=defeat_std())],
         neutral=["town", "town"]),
    dict(number=8, seed=808, era=1, start="1985-09-01", period=120, climate="temperate", rivers=5,
         comment="Two sides on either side of a great river in hilly, wooded country: Germany "
                 "in the north, the Soviet Union in the south.",
         title="大河の防衛線", inland=6,
         desc=["大河を境ににらみ合う二つの陣営。",
               "丘陵と森に隠れた陣地網を突破せよ。",
               "守る側は期間を耐えれば勝利する。",
               ""],
         # The land runs on past every edge of the map; the river's valley runs west-east across
         # its middle.
         turn=transpose,
         shape=transpose(warp(lambda x, y: 0.2 + 0.12 * math.sin(y / 5.0) * math.cos(x / 7.0)
                              - 0.1 * max(0.0, 1 - abs(x - 32) / 6.0), 8101, amp=3.0)),
         river_lines=[across(lambda x: 32 + 2 * math.sin(x / 4.0) + 1.5 * math.sin(x / 9.0))],
         river_banks=".",
         rough=0.6,
         # The whole of the northern power's land lies within the Soviet bombers' reach: ten
         # airports keep its fighters over every part of it.
         sides=[dict(number=1, name="北方航空軍", nation="germany", capital=(32, 12), airports=10,
                     max=32, first=0, deploy=22, materials="troops", stance="defend",
                     # The Tornado wings have all but replaced the F-104G, of which one wing
                     # is left; the F-4F and the Alpha Jet wings beside them.
                     fighters=[44, 42], bombers=[46], attack=[45], recon=[49],
                     stocks={46: 48, 44: 48, 45: 30, 42: 6, 49: 6},
                     mix={46: 7, 44: 7, 45: 5, 42: 3},
                     bases=[8, 3, 0, 4], defeat=defeat_std()),
                dict(number=2, name="ソ連航空軍", nation="soviet", capital=(32, 52), airports=8,
                     max=32, first=32, deploy=22, materials="troops", patterns=("FFB", "BFFF"),
                     # The MiG-23 the main fighter beside the MiG-21bis regiments still many,
                     # the first MiG-29 regiments, a few Su-27; Su-24M and Su-25 regiments, a
                     # few Tu-22M3 of the long-range arm. The night-capable fighters fly their
                     # patrols by night and rest or stand by on intercepts by day: the MiG-21s
                     # (day fighters, in six of the MiG-23's places) fly the day patrols over
                     # the regions the raids have hit.
                     fighters=[174, 163, 164, 162], bombers=[170, 166], attack=[167], recon=[171],
                     stocks={163: 60, 174: 24, 164: 6, 170: 30, 166: 12, 167: 24, 162: 24},
                     mix={163: 8, 174: 4, 164: 1, 170: 4, 166: 2, 167: 3},
                     convert={163: (162, 6)},
                     bases=[6, 2, 2, 3],
                     defeat=defeat_std(period=True))],
         band=3),
    dict(number=9, seed=909, era=0, start="1944-06-06", period=60, climate="temperate", rivers=5,
         comment="Campaign map: a homeland under the bombers of two allies from over the sea.",
         title="本土防空戦", campaign=True,
         desc=["海の向こうから二つの同盟国の爆撃機が押し寄せる。",
               "工業地帯を守りぬき、期間いっぱい耐えれば勝利。",
               "迎撃機をどの飛行場に置くかが勝敗を分ける。",
               "敵の護衛戦闘機は日ごとに遠くまで届く。"],
         # The allies' island in the west, the homeland's coast beyond the sea, its industry
         # behind wooded hills and a mountain corner in the south-east.
         shape=clamp_edges(union(
             warp(lambda x, y: min(0.22, blob(9, 32, 7, 29)(x, y)), 9102, amp=2.5),
             warp(lambda x, y: 0.18 + 0.006 * (x - 24) - (0.6 if x < 24 else 0.0)
                  + chain([(40, 60), (50, 54), (61, 50)], width=4, height=0.4)(x, y),
                  9101, amp=3.5))),
         apart=lambda x, y: x < 19,
         rough=0.55,
         # The homeland's industry lies within the reach of both allies' heavy bombers; its
         # fighters are spread over many airports and its cities ringed by flak, so that it holds
         # out under the raids for most of the period.
         sides=[dict(number=1, name="本土防空軍", nation="germany", capital=(48, 32), airports=14,
                     max=32, first=0, deploy=24, materials=52000, towns=12, cities=6,
                     factories=4, refineries=4,
                     stance="defend", region=lambda x, y: x >= 19, depth_max=44,
                     fighters=[42, 43, 45, 57], bombers=[51, 58], attack=[55], develop=[52],
                     dev_days=30, bases=[20, 3, 1, 1], defeat=defeat_std(damage=90)),
                dict(number=2, name="米戦略空軍", nation="usa", capital=(9, 14), airports=6,
                     max=24, first=32, deploy=16, materials=60000, ally=3,
                     patterns=("FFFB", "FFB"),
                     region=lambda x, y: x < 19, towns=2, cities=1, ports=1,
                     # A deep reserve of heavy bombers keeps the bomber groups flying.
                     stocks={93: 60, 94: 40},
                     fighters=[86, 84, 88], bombers=[93, 94, 92], attack=[85, 97], recon=[96],
                     mix={86: 6, 84: 3, 93: 2, 94: 1, 92: 1},
                     bases=[4, 1, 0, 0], defeat=defeat_std(period=True, damage=85)),
                dict(number=3, name="英爆撃軍団", nation="britain", capital=(9, 50), airports=6,
                     max=24, first=56, deploy=16, materials=56000, ally=2,
                     # Fighters at every airport and no attack troops, whose raids over the
                     # homeland's fighters lost far more than they won; the heavy bombers fly
                     # from the rear ones, the Lancasters' reach taking the raids as far as the
                     # homeland's industry.
                     # The Lancaster flies for the Halifax III beside it too; the Stirling had
                     # left the bomber squadrons. The Spitfire squadron of the rearmost airport
                     # flies the Tempest V of the new wing, whose reach takes its patrols from
                     # there to the front: the Spitfires' stand-by at the front and the
                     # Lancasters grounded by weather left the side with nothing to fly by day.
                     stocks={126: 60},
                     fighters=[122, 123], bombers=[126], attack=[124, 131],
                     mix={122: 7, 123: 3, 126: 4}, convert={122: (131, 1)},
                     recon=[128], develop=[136], dev_days=30, bases=[4, 2, 0, 0],
                     defeat=defeat_std(period=True, damage=85))],
         neutral=["town", "town"]),
    dict(number=10, seed=1010, era=1, start="1988-08-01", period=60, climate="cold", rivers=4,
         comment="Campaign map: a homeland in the south against two allied sea powers from over "
                 "the northern sea.",
         title="最後の防空圏", campaign=True, inland=6,
         desc=["凍てつく大地に最後の防空網が張りめぐらされる。",
               "北の海から島国と大国が同時に攻め寄せる。",
               "ミサイル陣地と迎撃機で空の門を閉ざせ。",
               "燃料と予備機の尽きる前に敵の翼を折れ。"],
         # The homeland south of the sea, a continent running on past the map's edges, a range
         # across it with two passes; in the north the island power's island in the west and the
         # island the great power holds across the sea in the east, as on the map before. The
         # shape is written with the sea in the south and turned north for south. The homeland's
         # buildings stand within reach of the island power's F-1 and F-4EJ, whose raids would
         # otherwise end with the first weeks; each side's materials buy just its troops'
         # aircraft, so that its numbers are those of its stock lines.
         shape=clamp_edges(mirror_rows(union(
             warp(lambda x, y: 0.16 + 0.004 * (32 - y)
                  + chain([(3, 27), (18, 22), (34, 26), (48, 21), (61, 25)], width=4,
                          height=0.36, passes=((18, 23), (40, 45)))(x, y)
                  - (0.55 if y > 44 else 0.0), 10101, amp=3.0),
             warp(cap(union(blob(14, 56, 12, 6), blob(50, 56, 12, 6))), 10102, amp=2.5))),
             edges="n"),
         apart=lambda x, y: y > 14,
         rough=0.6,
         sides=[dict(number=1, name="南方防空軍", nation="soviet", capital=(32, 47), airports=8,
                     max=32, first=0, deploy=24, materials="troops", towns=5, cities=3,
                     stance="defend", region=lambda x, y: y > 14, depth_max=40,
                     # The MiG-23 and MiG-31 the many, Su-27 and MiG-29 regiments beside them,
                     # the last MiG-21bis regiments of the east; the Su-24M regiments, the
                     # fleet's Tu-22M3 and its last Tu-16. The night-capable fighters fly their
                     # patrols by night and rest by day: the MiG-21s (day fighters, in two of
                     # the MiG-23's places) fly the day patrols, and the fleet's bomber
                     # regiments (a third Tu-22M3 regiment in a Su-24M's place), their reserves
                     # deep, raid by day too.
                     fighters=[169, 164, 174, 163, 162], bombers=[166, 165], attack=[170],
                     stocks={169: 36, 164: 18, 174: 18, 163: 48, 170: 30, 166: 42, 165: 28,
                             162: 24},
                     mix={169: 4, 164: 3, 174: 3, 163: 6, 170: 4, 166: 2, 165: 2},
                     convert={163: (162, 2), 170: (166, 1)},
                     bases=[8, 4, 2, 5], defeat=defeat_std(damage=85)),
                dict(number=2, name="米遠征軍", nation="usa", capital=(51, 7), airports=5,
                     max=20, first=32, deploy=14, materials="troops", ally=3,
                     region=lambda x, y: y <= 14 and x >= 32, towns=2, cities=1, factories=1,
                     refineries=1,
                     # Fighters the most, F-15C and the F-16C of the northern base, the fleet's
                     # F/A-18C; the B-1B, F-111F and A-10A, a few F-117A.
                     fighters=[87, 88, 97], bombers=[92, 93], attack=[90, 89], recon=[95],
                     stocks={87: 24, 88: 24, 97: 18, 92: 16, 93: 8, 89: 8, 90: 4},
                     mix={87: 3, 88: 3, 97: 2, 92: 2, 93: 1, 89: 1, 90: 1},
                     bases=[4, 2, 2, 2], defeat=defeat_std(period=True, damage=85)),
                dict(number=3, name="日本航空隊", nation="japan", capital=(13, 7), airports=5,
                     max=20, first=52, deploy=14, materials="troops", ally=2,
                     region=lambda x, y: y <= 14 and x < 32, towns=2, cities=1, factories=1,
                     refineries=1,
                     patterns=("FAF", "AFA"),
                     # The F-15J the most, the F-4EJ squadrons, the F-1's three.
                     fighters=[5, 3], bombers=[], attack=[4], recon=[9, 6],
                     stocks={5: 36, 3: 24, 4: 6}, mix={5: 5, 3: 5, 4: 3},
                     bases=[5, 3, 0, 2], defeat=defeat_std(period=True, damage=85))],
         neutral=["town", "town"]),
]


def main():
    import sys
    folder = os.path.dirname(os.path.abspath(__file__))
    wanted = {int(a) for a in sys.argv[1:]}
    for mapdef in MAPS:
        if not wanted or mapdef["number"] in wanted:
            write_map(mapdef, folder)


if __name__ == "__main__":
    main()
