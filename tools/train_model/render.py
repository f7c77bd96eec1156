"""Draws a list of solids at one heading, as a tinted and an untinted SVG layer."""

import graphlib
import itertools
import math
from collections import defaultdict

from solids import cross, dot, unit

# The board is seen from above and a little in front. Lengths along the track are kept, so that
# a part points exactly along its heading and the gaps in a train never change.
HEIGHT_SCALE = 0.7
WIDTH_SCALE = 0.7
# Trains run this many pixels above the centre line of the track.
RIDE_HEIGHT = 10
MAX_OVERLAP = 3

_CANVAS = (216, 280)
_PIVOT = (108, 160)
_SUBPIXELS = 4
_LIGHT = unit((-0.35, -0.5, 0.8))
_SHADE_STEP = 0.05
_GLOSS_FROM = 0.93
# A light line around a dark one lifts a train off track of its own colour.
_OUTLINES = (("#fff7e6", 10), ("#3a2e45", 4))
_SHADOW_SPREAD = 16


class View:
    """The projection and the light for a heading in degrees, counter-clockwise from the right."""

    def __init__(self, heading):
        cos, sin = math.cos(math.radians(heading)), math.sin(math.radians(heading))
        self._right = (cos, -sin, 0)
        self._up = (sin, cos * WIDTH_SCALE, HEIGHT_SCALE)
        self._light = (dot(_LIGHT, (cos, sin, 0)), dot(_LIGHT, (-sin, cos, 0)), _LIGHT[2])
        self.to_eye = unit(cross(self._right, self._up))

    def offset(self, point):
        """Pixels from the pivot, with y up."""
        return dot(point, self._right), dot(point, self._up) - RIDE_HEIGHT

    def project(self, points):
        """Whole subpixels from the pivot, with y down."""
        return [(round(x * _SUBPIXELS), round(-y * _SUBPIXELS)) for x, y in map(self.offset, points)]

    def visible(self, faces):
        return [face for face in faces if dot(face.normal, self.to_eye) > 1e-6]

    def lit(self, face):
        return dot(face.normal, self._light)

    def shade(self, face):
        level = min(1, 0.79 + 0.27 * self.lit(face))
        return round(level / _SHADE_STEP) * _SHADE_STEP


def draw(solids, heading):
    """Returns the body and the trim as SVG texts.

    The body is drawn first and tinted. Each tinted solid cuts its silhouette out of the trim
    behind it, so that two flat layers hide each other as the solids do.
    """
    view = View(heading)
    hulls = [_hull(view.project(solid.points)) for solid in solids]
    outline = _outline(hulls)
    body = [_shadow(solids, view), f'<path d="{outline}" fill="#999"/>']
    trim = [f'<use href="#outline" fill="{colour}" stroke="{colour}" stroke-width="{width * _SUBPIXELS}"/>'
            for colour, width in _OUTLINES]
    clips = []
    for index in _back_to_front(solids, hulls, view):
        solid, hull = solids[index], hulls[index]
        if solid.paint.tinted:
            body += _surface(solid, hull, view)
            name = f"c{len(clips)}"
            clips.append(f'<clipPath id="{name}"><path clip-rule="evenodd" '
                         f'd="M-600-600H600V600H-600z{_path(hull)}"/></clipPath>')
            trim = [f'<g clip-path="url(#{name})">', *trim, "</g>", *_gloss(solid, view)]
        else:
            trim += _surface(solid, hull, view)
        trim += [_fill(_path(view.project(decal.points)), decal.paint, view.shade(decal))
                 for decal in view.visible(solid.decals)]
    return _svg(body), _svg(["<defs>", f'<path id="outline" d="{outline}"/>', *clips, "</defs>", *trim])


def _back_to_front(solids, hulls, view):
    """Orders the solids by the axis planes that separate them."""
    extents = [[solid.extent(axis) for axis in range(3)] for solid in solids]
    order = graphlib.TopologicalSorter({index: () for index in range(len(solids))})
    for a, b in itertools.combinations(range(len(solids)), 2):
        depths = []
        for (a_low, a_high), (b_low, b_high), eye in zip(extents[a], extents[b], view.to_eye):
            if a_high <= b_low + MAX_OVERLAP:
                depths.append(eye)
            elif b_high <= a_low + MAX_OVERLAP:
                depths.append(-eye)
        if not depths:
            raise ValueError(f"solids {a} and {b} sink into each other: {extents[a]}, {extents[b]}")
        if _apart(hulls[a], hulls[b]):
            continue
        # Where two separating planes disagree, neither solid can hide the other.
        if min(depths) > 0:
            order.add(b, a)
        elif max(depths) < 0:
            order.add(a, b)
    return order.static_order()


def _apart(a, b):
    return any(all(_turn(first[i - 1], first[i], point) <= 0 for point in second)
               for first, second in ((a, b), (b, a)) for i in range(len(first)))


def _surface(solid, hull, view):
    """One path for each shade, over a silhouette that closes the hairlines between them."""
    by_shade = defaultdict(list)
    for face in view.visible(solid.faces):
        by_shade[view.shade(face)].append(view.project(face.points))
    shades = sorted(by_shade)
    ground = shades.pop(len(shades) // 2)
    return [_fill(_path(hull), solid.paint, ground),
            *(_fill(_outline(by_shade[shade]), solid.paint, shade) for shade in shades)]


def _gloss(solid, view):
    """A tint can only darken, so highlights go into the trim."""
    faces = [view.project(face.points) for face in view.visible(solid.faces) if view.lit(face) > _GLOSS_FROM]
    return [f'<path d="{_outline(faces)}" fill="#fff" opacity=".35"/>'] if faces else []


def _shadow(solids, view):
    footprint = _hull(view.project([(x, y, -4) for solid in solids for x, y, _ in solid.points]))
    return (f'<path d="{_path(footprint)}" stroke="#000" '
            f'stroke-width="{_SHADOW_SPREAD * _SUBPIXELS}" opacity=".22"/>')


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _hull(points):
    def half(run):
        chain = []
        for point in run:
            while len(chain) > 1 and _turn(chain[-2], chain[-1], point) <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    points = sorted(set(points))
    return half(points) + half(reversed(points))


def _outline(polygons):
    """Path data for polygons that wind the same way, without the edges that they share."""
    leaving = defaultdict(list)
    for polygon in polygons:
        for start, end in zip(polygon, polygon[1:] + polygon[:1]):
            if start in leaving[end]:
                leaving[end].remove(start)
            elif start != end:
                leaving[start].append(end)
    data = ""
    for point in list(leaving):
        loop = []
        while leaving[point]:
            loop.append(point)
            point = leaving[point].pop()
        if len(loop) > 2:
            data += _path(loop)
    return data


def _path(points):
    steps = " ".join(f"{b[0] - a[0]} {b[1] - a[1]}" for a, b in zip(points, points[1:]))
    return f"M{points[0][0]} {points[0][1]}l{steps}z".replace(" -", "-")


def _fill(data, paint, shade):
    # Fixed colours keep more of their red in the shade, or cream and brass would turn muddy.
    powers = (1, 1, 1) if paint.tinted else (0.55, 0.8, 0.95)
    colour = "".join(f"{round(value * shade ** power):02x}" for value, power in zip(paint.rgb, powers))
    return f'<path d="{data}" fill="#{colour}"/>'


def _svg(elements):
    (width, height), (x, y) = _CANVAS, _PIVOT
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" data-pivot="{x} {y}">',
        f'<g transform="translate({x} {y}) scale({1 / _SUBPIXELS})" stroke-linejoin="round">',
        *elements, "</g>", "</svg>", ""])
