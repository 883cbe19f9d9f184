# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure

SERIES = "Animals"
HEADING = """
Animals.
"""

FIGURES = []


def figure(name):
    f = Figure(name)
    FIGURES.append(f)
    return f


def cat_head(f, e_at):
    """A small square on its corner with two small triangles as pricked ears."""
    f.put("ss", 0, e_at, "e")
    f.put("st1", 90, f.corner("ss", "n"), "e")
    f.put("st2", 270, f.corner("ss", "n"), "w")


# Sitting, seen from behind: pricked ears, a round back between two haunches, the tail up
# along its side.
f = figure("Cat")
cat_head(f, (96, 64))
f.grid("ls", 45, 1, 3); f.grid("lt1", 45, -1, 3); f.grid("lt2", 315, 3, 3); f.grid("pg", 0, 3, 1)

# Lying with its paws tucked in, the tail raised at the back.
f = figure("Cat Lying Down")
cat_head(f, (64, 64))
f.grid("lt1", 45, 1, 1); f.grid("ls", 45, 3, 1); f.grid("lt2", 315, 5, 1); f.grid("pg", 0, 5, -1)

f = figure("Swan")
f.grid("lt1", 135, 0, 4); f.grid("ls", 45, 2, 4); f.grid("lt2", 225, 4, 4)
f.put("st2", 45, (146, 128), "sw")
f.put("pg", 0, (0, 0))
f.put("ss", 45, f.corner("pg", "nw"), "sw")
f.put("st1", 270, f.corner("ss", "nw"), "ne")

f = figure("Owl")
f.grid("ls", 45, 1, 2); f.grid("lt1", 45, -1, 2); f.grid("lt2", 315, 3, 2)
f.near("ss", 0, (32, 0)); f.near("st1", 90, (32, -30)); f.near("st2", 270, (64, -30))
f.near("pg", 45, (0, 128))

f = figure("Turtle")
f.grid("lt1", 45, 0, 0); f.grid("ls", 45, 2, 0); f.grid("lt2", 315, 4, 0)
f.near("pg", 45, (28, 64)); f.near("ss", 0, (180, 30)); f.near("st1", 0, (10, 64))
f.near("st2", 180, (150, 64))

f = figure("Rabbit")
f.put("ls", 45, (64, 64)); f.near("lt1", 45, (0, 64)); f.near("ss", 45, (83, 19))
f.near("pg", 135, (83, -117)); f.near("st1", 90, (128, -40)); f.near("st2", 225, (-20, 110))
f.near("lt2", 0, (70, 128))

# Sitting up, its bushy tail raised behind its back.
f = figure("Squirrel")
cat_head(f, (160, 96))
f.grid("ls", 45, 3, 4); f.grid("pg", 0, 1, 2); f.grid("lt1", 135, 3, 6); f.grid("lt2", 45, -1, 2)

f = figure("Dog")
f.grid("lt1", 225, 1, 2); f.grid("pg", 90, 1, 2); f.grid("lt2", 45, 3, 2)
f.near("st1", 0, (32, 128)); f.near("st2", 0, (128, 128))
f.near("ls", 45, (150, 20)); f.near("ss", 45, (215, 40))

# Four-legged animals standing on two large triangles
f = figure("Horse")
f.put("pg", 45, (0, 60)); f.near("lt1", 225, (0, 105)); f.near("lt2", 135, (71, 105))
f.near("ls", 0, (90, 15)); f.near("ss", 45, (150, -30)); f.near("st1", 270, (-33, 60))
f.near("st2", 0, (150, 10))

f = figure("Deer")
f.put("pg", 45, (0, 60)); f.near("lt1", 225, (0, 105)); f.near("lt2", 135, (71, 105))
f.near("ls", 0, (90, 15)); f.near("ss", 45, (150, -30)); f.near("st1", 270, (150, -95))
f.near("st2", 90, (162, -95))

f = figure("Camel")
f.put("pg", 45, (0, 60)); f.near("lt1", 225, (0, 105)); f.near("lt2", 135, (71, 105))
f.near("st1", 180, (25, 27)); f.near("ls", 0, (90, 15)); f.near("ss", 45, (175, 60))
f.near("st2", 270, (-33, 60))

f = figure("Giraffe")
f.put("pg", 135, (0, 45)); f.put("st1", 45, (0, 135)); f.near("ss", 45, (-45, 45))
f.near("st2", 270, (-78, 45)); f.near("ls", 45, (45, 117)); f.near("lt1", 225, (0, 181))
f.near("lt2", 135, (45, 181))

f = figure("Elephant")
f.put("ls", 45, (0, 0)); f.put("lt1", 45, (-64, 0)); f.put("lt2", 135, (64, 0))
f.put("pg", 135, (128, 45), "w")
f.put("ss", 45, (64, 64), "ne")
f.put("st1", 0, (-64, 64)); f.put("st2", 180, (0, -32))

# Upright on its hind legs, the long tail on the ground behind.
f = figure("Kangaroo")
cat_head(f, (160, 64))
f.grid("ls", 45, 3, 3); f.grid("lt1", 45, 1, 3); f.grid("lt2", 135, 3, 5); f.grid("pg", 90, -1, 5)

f = figure("Seal")
f.put("pg", 0, (0, 60)); f.near("lt1", 315, (0, 124)); f.near("ls", 45, (64, 124))
f.near("lt2", 45, (128, 124)); f.near("ss", 0, (-10, -8)); f.near("st1", 270, (-33, 40))
f.near("st2", 0, (150, 100))

f = figure("Penguin")
f.grid("ls", 45, 1, 2); f.grid("lt1", 225, 1, 4); f.grid("lt2", 45, 1, 4)
f.near("ss", 45, (32, 18)); f.near("st1", 270, (0, 20)); f.near("st2", 0, (32, 192))
f.near("pg", 135, (96, 60))

f = figure("Bear")
f.grid("lt1", 225, 0, 1); f.grid("pg", 90, 0, 1); f.grid("lt2", 45, 2, 1); f.near("ls", 45, (64, -30))
f.near("ss", 45, (128, 20)); f.near("st1", 0, (0, 96)); f.near("st2", 0, (96, 96))

f = figure("Duck")
f.grid("lt1", 135, 0, 3); f.grid("ls", 45, 2, 3); f.grid("lt2", 225, 4, 3)
f.near("ss", 45, (20, 50)); f.near("st1", 270, (-13, 50)); f.near("pg", 45, (100, 50))
f.near("st2", 45, (170, 20))

f = figure("Snail")
f.put("pg", 45, (0, 91)); f.put("ls", 45, (20, 27)); f.near("lt1", 315, (84, 27))
f.near("lt2", 45, (-44, 27)); f.near("ss", 45, (100, 46)); f.near("st1", 90, (110, -10))
f.near("st2", 270, (95, -20))

# Swimming to the right: a pointed snout, a fin above and below, the tail fanning out behind.
f = figure("Fish")
f.grid("st1", 90, 5, 2); f.grid("st2", 270, 2, 1); f.grid("lt1", 315, 3, 0)
f.grid("lt2", 225, 3, 4); f.grid("ss", 0, 0, 3); f.grid("ls", 45, 3, 2); f.grid("pg", 0, 1, 1)

# A tall fish: long fins above and below, a swept tail.
f = figure("Angelfish")
f.grid("st1", 90, 5, 2); f.grid("st2", 270, 2, 2); f.grid("lt1", 315, 3, 0)
f.grid("lt2", 225, 3, 4); f.grid("ss", 0, 5, 1); f.grid("ls", 45, 3, 2); f.grid("pg", 0, 0, 1)

# Seen from the side: pricked ears, a straight chest, the back sloping to the haunch and the
# tail along the ground.
f = figure("Sitting Cat")
f.grid("st1", 90, 0, 0); f.grid("st2", 270, 1, 0); f.grid("lt1", 315, 1, 3)
f.grid("lt2", 315, 3, 5); f.grid("ss", 0, 0, 1); f.grid("ls", 45, 1, 5)
f.grid("pg", 90, 5, 5)

# Head held forward, legs apart, the tail raised behind.
f = figure("Walking Cat")
f.grid("st1", 90, 0, 0); f.grid("st2", 270, 1, 0); f.grid("lt1", 225, 2, 4)
f.put("lt2", 135, (126, 128)); f.grid("ss", 0, 0, 1); f.grid("ls", 45, 2, 2)
f.grid("pg", 90, 3, 0)

# Its back arched high between stiff legs, the tail hanging down behind.
f = figure("Arching Cat")
f.put("st1", 90, (0, 11)); f.put("st2", 270, (32, 11)); f.put("lt1", 45, (64, 11))
f.put("lt2", 315, (128, 11)); f.put("ss", 0, (0, 43)); f.put("ls", 45, (64, 75))
f.put("pg", 0, (181, 0))

# The head and forepaws low, the back rising to the haunches.
f = figure("Stretching Cat")
f.grid("st1", 90, 0, 0); f.grid("st2", 270, 1, 0); f.grid("lt1", 225, 2, 2)
f.grid("lt2", 45, 4, 0); f.grid("ss", 0, 0, 1); f.grid("ls", 45, 5, 2); f.grid("pg", 90, 2, 0)

# Perched: a short beak, a round breast, the tail cocked up behind.
f = figure("Bird")
f.grid("st1", 180, 0, 1); f.grid("st2", 0, 2, 4); f.grid("lt1", 45, 0, 2)
f.grid("lt2", 225, 4, 2); f.grid("ss", 0, 1, 0); f.grid("ls", 45, 2, 2)
f.grid("pg", 90, 5, 0)

# Afloat: the long neck leaning forward, the tail raised.
f = figure("Goose")
f.grid("st1", 180, 0, 1); f.grid("st2", 0, 4, 6); f.put("lt1", 135, (191, 65))
f.grid("lt2", 225, 6, 4); f.grid("ss", 0, 1, 0); f.grid("ls", 45, 4, 4); f.grid("pg", 0, 2, 2)

# A round ear on a rounded back, the snout pointing ahead and a long thin tail.
f = figure("Mouse")
f.grid("st1", 0, 4, 4); f.grid("st2", 180, 7, 1); f.grid("lt1", 225, 7, 2)
f.grid("lt2", 45, 3, 2); f.grid("ss", 0, 5, 0); f.grid("ls", 45, 5, 2); f.grid("pg", 90, 0, 3)

# Standing square on its legs, the neck up and two long ears.
f = figure("Donkey")
f.put("st1", 90, (191, 10)); f.put("st2", 90, (146, 0)); f.put("lt1", 225, (0, 187))
f.put("lt2", 135, (71, 187)); f.put("ss", 45, (146, 63)); f.put("ls", 0, (90, 97))
f.put("pg", 45, (0, 142))

# Trotting, the pointed muzzle ahead and a big bushy tail behind.
f = figure("Fox")
f.put("st1", 90, (203, 0)); f.put("st2", 0, (232, 77)); f.put("lt1", 225, (78, 122))
f.put("lt2", 135, (149, 122)); f.put("ss", 0, (179, 56)); f.put("ls", 0, (0, 44))
f.put("pg", 45, (78, 77))

# Crouching: the eyes on top of the head, the legs spread wide.
f = figure("Frog")
f.put("st1", 90, (128, 2)); f.put("st2", 270, (32, 2)); f.grid("lt1", 45, 0, 2)
f.grid("lt2", 315, 4, 2); f.grid("ss", 0, 2, 0); f.grid("ls", 45, 2, 2)
f.grid("pg", 90, 0, 4)

# Seen from the front: pointed ears and the wings spread wide.
f = figure("Bat")
f.grid("st1", 90, 2, 0); f.grid("st2", 270, 3, 0); f.grid("lt1", 45, 4, 2)
f.grid("lt2", 225, 4, 4); f.grid("ss", 0, 2, 1); f.grid("ls", 45, 2, 3); f.grid("pg", 0, 0, 2)

# Seen from the front: the wings raised high, the tail fanned below.
f = figure("Eagle")
f.grid("st1", 0, 2, 5); f.put("st2", 0, (2, 160)); f.grid("lt1", 45, 4, 0)
f.grid("lt2", 225, 4, 2); f.grid("ss", 0, 2, 1); f.grid("ls", 45, 2, 3); f.grid("pg", 0, 0, 0)

# A long-necked giant: the small head high up, the tail held out behind.
f = figure("Dinosaur")
f.put("st1", 180, (48, 176)); f.put("st2", 0, (48, 208)); f.grid("lt1", 225, 5, 4)
f.grid("lt2", 135, 3, 6); f.grid("ss", 0, 0, 0); f.grid("ls", 45, 3, 4); f.grid("pg", 0, 1, 2)

# A tall fin on its back and the long flat sword held straight ahead.
f = figure("Swordfish")
f.grid("st1", 90, 5, 2); f.grid("st2", 270, 2, 2); f.grid("lt1", 315, 3, 0)
f.grid("lt2", 225, 3, 4); f.grid("ss", 0, 0, 2); f.grid("ls", 45, 3, 2)
f.put("pg", 45, (165, 69))

# Sitting, facing left: a long muzzle and a pricked ear on a head that rests on the chest, the
# front legs straight, the haunch sloping down to the ground behind.
f = figure("Sitting Dog")
f.grid("ss", 0, 0, 1); f.grid("st1", 0, -1, 1); f.grid("st2", 270, 1, 0)
f.grid("lt1", 45, 0, 2); f.grid("ls", 45, 0, 4); f.grid("pg", 0, 2, 2); f.grid("lt2", 315, 4, 4)
