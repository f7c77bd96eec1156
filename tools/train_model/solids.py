"""Convex solids to build toys from.

Model space is in sprite pixels: x points forward, y to the left, z up from the rails.
"""

import math
from dataclasses import dataclass, field

ROUND_SIDES = 20


@dataclass(frozen=True)
class Paint:
    """A fixed colour, or with `tinted` a grey that the game multiplies by the ribbon's colour."""

    rgb: tuple
    tinted: bool = False


@dataclass
class Face:
    """A flat convex polygon with its outward unit normal."""

    points: list
    normal: tuple
    paint: Paint


@dataclass
class Solid:
    """A convex body of one paint. Decals lie on its surface and are drawn in order."""

    paint: Paint
    faces: list
    decals: list = field(default_factory=list)

    @property
    def points(self):
        return [point for face in self.faces for point in face.points]

    def extent(self, axis):
        values = [point[axis] for point in self.points]
        return min(values), max(values)

    def decorate(self, side, outline, paint):
        """Paints `outline` on a flat side: "+x", "-x", "+y", "-y" or "+z"."""
        axis, positive = "xyz".index(side[1]), side[0] == "+"
        level = self.extent(axis)[positive]
        normal = _place(axis, 1 if positive else -1, (0, 0))
        self.decals.append(Face([_place(axis, level, p) for p in outline], normal, paint))
        return self


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(vector):
    length = math.hypot(*vector)
    return tuple(value / length for value in vector)


def circle(centre, radius, sides=ROUND_SIDES):
    angles = (math.tau * (i + 0.5) / sides for i in range(sides))
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def rounded_rectangle(us, vs, radius):
    (left, right), (bottom, top) = us, vs
    corners = [(right - radius, top - radius), (left + radius, top - radius),
               (left + radius, bottom + radius), (right - radius, bottom + radius)]
    return [(u + radius * math.cos(a), v + radius * math.sin(a))
            for quarter, (u, v) in enumerate(corners)
            for a in (math.radians(90 * quarter + 30 * step) for step in range(4))]


def loft(axis_name, rings, paint):
    """Skins `rings`, pairs of a level along the axis and an outline in the other two axes."""
    axis = "xyz".index(axis_name)
    loops = [[_place(axis, level, p) for p in outline] for level, outline in rings]
    polygons = [loops[0], loops[-1]]
    for near, far in zip(loops, loops[1:]):
        polygons += [[near[i - 1], near[i], far[i], far[i - 1]] for i in range(len(near))]
    centre = _mean([point for loop in loops for point in loop])
    return Solid(paint, [_outward_face(polygon, centre, paint) for polygon in polygons])


def lathe(axis_name, centre, profile, paint):
    """Turns `profile`, pairs of a level and a radius, around an axis through `centre`."""
    return loft(axis_name, [(level, circle(centre, radius)) for level, radius in profile], paint)


def box(xs, ys, zs, radius, paint, bevel=0):
    """A box with rounded upright edges, and a top edge cut back by `bevel` (below `radius`)."""
    def ring(inset):
        return rounded_rectangle((xs[0] + inset, xs[1] - inset), (ys[0] + inset, ys[1] - inset),
                                 radius - inset)

    rings = [(zs[0], ring(0)), (zs[1] - bevel, ring(0))]
    if bevel:
        rings.append((zs[1], ring(bevel)))
    return loft("z", rings, paint)


def _place(axis, level, point):
    return (*point[:axis], level, *point[axis:])


def _mean(points):
    return tuple(sum(values) / len(points) for values in zip(*points))


def _outward_face(points, centre, paint):
    areas = [cross(points[i - 1], points[i]) for i in range(len(points))]
    normal = unit(_mean(areas))
    if dot(normal, points[0]) < dot(normal, centre):
        return Face(points[::-1], tuple(-value for value in normal), paint)
    return Face(points, normal, paint)
