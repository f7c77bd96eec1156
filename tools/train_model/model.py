"""The toy train. Each part is a list of solids around its own centre.

Two solids may sink into each other by `render.MAX_OVERLAP` at most.
"""

from solids import Paint, box, circle, lathe, loft, rounded_rectangle

BODY = Paint((255, 255, 255), tinted=True)
IRON = Paint((84, 76, 100))
SOOT = Paint((40, 30, 50))
CREAM = Paint((255, 247, 230))
BRASS = Paint((255, 201, 60))
LAMP = Paint((255, 255, 235))
GLASS = Paint((70, 110, 160))
GLINT = Paint((190, 228, 250))
WOOD = Paint((120, 74, 46))
PLANK = Paint((176, 118, 70))

CHIMNEY_TOP = (46, 0, 112)
_BOILER_AXIS = (0, 56)


def _wheels(x, radius):
    for side, sign in (("+y", 1), ("-y", -1)):
        hub = (x, radius)
        wheel = lathe("y", hub, [(37 * sign, radius), (46 * sign, radius)], IRON)
        for share, paint in ((0.76, CREAM), (0.52, IRON), (0.3, BRASS)):
            wheel.decorate(side, circle(hub, radius * share, 14), paint)
        yield wheel


def _window(solid, side, us, zs):
    (left, right), (bottom, top) = us, zs
    frame = rounded_rectangle((left - 3, right + 3), (bottom - 3, top + 3), 8)
    glint = [(left + 4, bottom + 3), (left + 9, bottom + 3), (left + 17, top - 2), (left + 12, top - 2)]
    solid.decorate(side, frame, CREAM)
    solid.decorate(side, rounded_rectangle(us, zs, 5), GLASS)
    solid.decorate(side, glint, GLINT)


def _cab():
    cab = box((-78, -18), (-37, 37), (30, 96), 7, BODY)
    for side in ("+y", "-y"):
        _window(cab, side, (-63, -33), (58, 83))
    _window(cab, "-x", (-20, 20), (56, 80))
    roof = box((-83, -13), (-42, 42), (96, 107), 12, CREAM, bevel=5)
    vent = box((-69, -27), (-25, 25), (107, 114), 9, BODY, bevel=4)
    return [cab, roof, vent]


def _boiler():
    def drum(profile, paint):
        return lathe("x", _BOILER_AXIS, profile, paint)

    nose = drum([(62, 28), (68, 26), (73, 19)], CREAM)
    lamp = drum([(73, 12), (80, 12)], BRASS).decorate("+x", circle(_BOILER_AXIS, 8), LAMP)
    return [drum([(-18, 28), (22, 28)], BODY), drum([(22, 29), (29, 29)], BRASS),
            drum([(29, 28), (62, 28)], BODY), nose, lamp,
            lathe("z", (3, 0), [(82, 12), (91, 12), (97, 9), (100, 4)], BRASS)]


def _chimney():
    centre, top = CHIMNEY_TOP[:2], CHIMNEY_TOP[2]
    crown = lathe("z", centre, [(top - 7, 17), (top, 17)], BRASS)
    return [lathe("z", centre, [(82, 10), (top - 7, 15)], IRON),
            crown.decorate("+z", circle(centre, 11), SOOT)]


def engine():
    plough = loft("z", [(6, [(68, -36), (78, -30), (90, 0), (78, 30), (68, 36)]),
                        (28, [(68, -32), (71, -27), (77, 0), (71, 27), (68, 32)])], BRASS)
    frame = box((-80, 68), (-37, 37), (12, 30), 6, IRON)
    frame.decorate("+z", rounded_rectangle((-16, 65), (-34, 34), 4), PLANK)
    return [frame, plough, *_cab(), *_boiler(), *_chimney(),
            *_wheels(-48, 24), *_wheels(4, 17), *_wheels(44, 17)]


def carriage():
    tub = box((-54, 54), (-37, 37), (24, 54), 11, BODY)
    rim = box((-57, 57), (-41, 41), (54, 61), 15, CREAM, bevel=2)
    rim.decorate("+z", rounded_rectangle((-48, 48), (-32, 32), 9), WOOD)
    rim.decorate("+z", rounded_rectangle((-41, 41), (-23, 23), 6), PLANK)
    return [box((-56, 56), (-37, 37), (12, 24), 6, IRON), tub, rim, *_wheels(-29, 16), *_wheels(29, 16)]


def connector():
    return [box((-24, 24), (-7, 7), (14, 22), 5, IRON),
            lathe("z", (0, 0), [(22, 7), (26, 7), (28, 4)], BRASS)]
