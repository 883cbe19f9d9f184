# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure

SERIES = "People"
HEADING = """
People in motion.
"""

FIGURES = []


def figure(name):
    f = Figure(name)
    FIGURES.append(f)
    return f


# Striding forward: the front leg reaching out, the back foot pushing off the ground.
f = figure("Walker")
f.grid("ss", 0, 1, 0); f.grid("ls", 45, 1, 2); f.grid("pg", 0, 3, 3); f.grid("lt1", 225, 1, 4)
f.grid("st1", 270, 0, 2); f.grid("st2", 0, 3, 2); f.grid("lt2", 135, -1, 6)

# In full stride: arms flung out, the back leg stretched behind, the front knee bent.
f = figure("Runner")
f.grid("ss", 0, 1, 0); f.grid("ls", 45, 1, 2); f.grid("lt1", 135, -1, 2); f.grid("lt2", 225, 3, 2)
f.grid("pg", 90, -1, 4); f.grid("st1", 270, 2, 4); f.grid("st2", 90, 3, 4)

f = figure("Cheerleader")
f.put("ls", 45, (32, 64)); f.near("ss", 45, (41, 18))
f.put("st1", 315, (32, 64), "se"); f.put("st2", 45, (96, 64), "sw")
f.put("pg", 45, (9, 128)); f.near("lt1", 225, (9, 173)); f.near("lt2", 135, (72, 173))

f = figure("Sitting")
f.put("ls", 45, (0, 40)); f.near("ss", 45, (10, -6))
f.near("pg", 45, (64, 105)); f.near("lt1", 315, (0, 104)); f.near("lt2", 45, (-60, 104))
f.near("st1", 45, (64, 60)); f.near("st2", 0, (150, 90))

f = figure("Hurdler")
f.put("ls", 0, (60, 40)); f.near("ss", 45, (125, 0)); f.near("pg", 45, (120, 110))
f.near("lt1", 225, (20, 130)); f.near("st1", 90, (150, 40)); f.near("st2", 225, (20, 60))
f.near("lt2", 0, (60, 150))

f = figure("Yoga")
f.put("pg", 135, (40, 130)); f.near("ls", 45, (30, 66)); f.near("ss", 45, (40, 20))
f.near("lt1", 45, (-35, -10)); f.near("lt2", 315, (94, -10)); f.near("st1", 90, (94, 150))
f.near("st2", 270, (-3, 150))

# Standing with the legs apart, one arm raised high, the hand open.
f = figure("Waving")
f.grid("st1", 90, 5, 2); f.grid("st2", 270, 0, 0); f.grid("lt1", 225, 2, 4)
f.grid("lt2", 135, 4, 4); f.grid("ss", 0, 3, 0); f.grid("ls", 45, 3, 2); f.grid("pg", 0, 1, 0)

# Gliding on one leg, leaning forward, the other leg stretched out behind.
f = figure("Skater")
f.grid("st1", 270, 3, 2); f.put("st2", 0, (65, 191)); f.grid("lt1", 225, 4, 4)
f.grid("lt2", 135, 6, 2); f.grid("ss", 0, 5, 0); f.grid("ls", 45, 4, 2)
f.grid("pg", 90, 0, 2)

# Lying flat in the water, the head up, one arm reaching ahead and the legs trailing.
f = figure("Swimmer")
f.put("st1", 90, (303, 63)); f.put("st2", 0, (176, 96)); f.put("lt1", 225, (240, 64))
f.put("lt2", 135, (112, 32)); f.put("ss", 0, (240, 0)); f.put("ls", 45, (176, 32))
f.put("pg", 45, (0, 10))

# Crouched over the skis, the arms swept back.
f = figure("Skier")
f.grid("st1", 90, 4, 2); f.put("st2", 0, (132, 170)); f.grid("lt1", 135, 0, 2)
f.grid("lt2", 225, 2, 4); f.grid("ss", 0, 3, 0); f.grid("ls", 45, 2, 2)
f.put("pg", 45, (63, 191))

# Feet apart, the bow held upright at arm's length.
f = figure("Archer")
f.grid("st1", 270, 0, 2); f.grid("st2", 90, 3, 2); f.grid("lt1", 225, 0, 4)
f.grid("lt2", 135, 2, 4); f.grid("ss", 0, 1, 0); f.grid("ls", 45, 1, 2)
f.put("pg", 135, (128, 3))

# On guard, the blade held straight out ahead.
f = figure("Fencer")
f.grid("st1", 90, 3, 2); f.grid("st2", 270, 0, 2); f.grid("lt1", 225, 0, 4)
f.grid("lt2", 135, 2, 4); f.grid("ss", 0, 1, 0); f.grid("ls", 45, 1, 2)
f.put("pg", 45, (115, 83))

# Leaning hard into a heavy box.
f = figure("Pushing")
f.grid("st1", 90, 6, 1); f.put("st2", 0, (129, 95)); f.grid("lt1", 225, 2, 3)
f.grid("lt2", 45, 0, 3); f.grid("ss", 0, 6, 0); f.put("ls", 45, (240, 48))
f.grid("pg", 90, 2, 1)

# The bar held high over the head, the legs planted apart.
f = figure("Weightlifter")
f.put("st1", 315, (0, 34)); f.put("st2", 45, (72, 45)); f.put("lt1", 225, (0, 162))
f.put("lt2", 135, (64, 162)); f.put("ss", 0, (32, 34)); f.put("ls", 45, (32, 98))
f.put("pg", 45, (30, 0))

# Leaping with both arms flung up and the knees drawn in.
f = figure("Jumper")
f.put("st1", 180, (16, 112)); f.grid("st2", 90, 4, 3); f.put("lt1", 45, (117, 0))
f.grid("lt2", 135, 2, 4); f.grid("ss", 0, 2, 0); f.grid("ls", 45, 2, 2); f.grid("pg", 0, 0, 0)

# Balanced on one leg, the other stretched far out behind.
f = figure("Dancer")
f.put("st1", 90, (254, 64)); f.put("st2", 0, (189, 191)); f.put("lt1", 225, (190, 128))
f.put("lt2", 135, (126, 64)); f.put("ss", 0, (222, 0)); f.put("ls", 45, (190, 64))
f.grid("pg", 90, 0, 2)

# Arms stretched out straight, the hands hanging, standing on its single post.
f = figure("Scarecrow")
f.put("st1", 270, (0, 63)); f.put("st2", 90, (222, 63)); f.put("lt1", 135, (31, 64))
f.put("lt2", 225, (159, 64)); f.put("ss", 0, (95, 0)); f.put("ls", 45, (95, 64))
f.put("pg", 0, (84, 117))

def standing(f):
    """Head, trunk and the legs set apart; the arms and what they hold are left to st1, st2 and pg."""
    f.put("ss", 0, (0, 0)); f.put("ls", 45, (0, 64))
    f.put("lt1", 225, (-32, 128)); f.put("lt2", 135, (32, 128))
    return f


# A long bundle carried over the head with both hands.
f = standing(figure("Porter"))
f.put("st1", 270, (-32, 0)); f.put("st2", 90, (64, 0)); f.put("pg", 45, (-58, -45))

# Upside down on the hands on a mat, the legs split in a V.
f = figure("Handstand")
f.put("lt1", 315, (-32, -64)); f.put("lt2", 45, (32, -64)); f.put("ls", 45, (0, 0)); f.put("ss", 0, (0, 64))
f.put("st1", 270, (-32, 64)); f.put("st2", 90, (64, 64)); f.put("pg", 45, (-45, 128))

# Standing under an open umbrella held high at the shoulder.
f = standing(figure("Rainy Day"))
f.put("pg", 135, (64, -71)); f.put("st1", 45, (64, -116)); f.put("st2", 315, (109, -116))

# A loaded tray held high on the flat of one hand.
f = standing(figure("Waiter"))
f.put("st1", 90, (64, 0)); f.put("pg", 45, (19, -45)); f.put("st2", 315, (-45, 64))

# Swinging a leg high into the ball, an arm flung back for balance.
f = figure("Kicker")
f.put("ss", 0, (0, 0)); f.put("ls", 45, (0, 64)); f.put("lt1", 225, (-32, 128)); f.put("pg", 90, (64, 64))
f.put("lt2", 135, (-64, 64)); f.put("st1", 90, (192, 32)); f.put("st2", 270, (-64, 128))

# Upright on a chair, the knees bent and the feet on the floor.
f = figure("Seated")
f.put("ss", 0, (0, 0)); f.put("ls", 45, (0, 64)); f.put("pg", 45, (0, 128))
f.put("st1", 135, (90, 173)); f.put("st2", 315, (90, 173))
f.put("lt1", 270, (-45, 64)); f.put("lt2", 90, (0, 128))

# Down on one knee, the other foot planted ahead, a hand held out.
f = figure("Kneeling")
f.put("ss", 0, (0, 0)); f.put("ls", 45, (0, 64)); f.put("pg", 45, (0, 128))
f.put("st1", 135, (90, 173)); f.put("st2", 225, (64, 64))
f.put("lt1", 45, (-64, 154)); f.put("lt2", 90, (0, 128))

# On a stool, an open book held up before the eyes.
f = figure("Reader")
f.put("ss", 0, (0, 0)); f.put("ls", 45, (0, 64)); f.put("pg", 45, (0, 128))
f.put("st1", 135, (90, 173)); f.put("st2", 225, (64, 64))
f.put("lt1", 0, (64, 18)); f.put("lt2", 90, (0, 128))

# A lit torch raised high at arm's length.
f = standing(figure("Torch Bearer"))
f.put("pg", 135, (64, -71)); f.put("st1", 45, (64, -116)); f.put("st2", 270, (-32, 64))
