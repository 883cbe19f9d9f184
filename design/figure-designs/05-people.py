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

f = figure("Waving")
f.put("ls", 45, (20, 60)); f.near("ss", 45, (30, 14))
f.near("lt1", 225, (20, 124)); f.near("lt2", 135, (44, 124))
f.near("pg", 135, (84, -40)); f.near("st1", 315, (-45, 70)); f.near("st2", 0, (20, 188))

f = figure("Cheerleader")
f.put("ls", 45, (32, 64)); f.near("ss", 45, (41, 18))
f.put("st1", 315, (32, 64), "se"); f.put("st2", 45, (96, 64), "sw")
f.put("pg", 45, (9, 128)); f.near("lt1", 225, (9, 173)); f.near("lt2", 135, (72, 173))

f = figure("Kicker")
f.put("ls", 0, (40, 40)); f.near("ss", 45, (60, -6))
f.near("pg", 90, (110, 80))
f.near("lt1", 270, (60, 130)); f.near("lt2", 180, (20, 200))
f.near("st1", 225, (0, 50)); f.near("st2", 315, (140, 40))

f = figure("Dancer")
f.put("pg", 135, (100, 150)); f.near("ls", 0, (80, 60)); f.near("ss", 45, (140, 20))
f.near("lt1", 0, (0, 105)); f.near("st1", 135, (150, 30)); f.near("st2", 225, (40, 40))
f.near("lt2", 0, (80, 270))

f = figure("Skater")
f.put("ls", 0, (70, 60)); f.near("ss", 45, (127, 20)); f.near("pg", 45, (-60, 60))
f.near("lt1", 270, (105, 151)); f.near("lt2", 0, (80, 242)); f.near("st1", 45, (150, 100))
f.near("st2", 225, (40, 40))

f = figure("Skier")
f.put("ls", 0, (60, 40)); f.near("ss", 45, (125, 10))
f.near("lt1", 135, (105, 131)); f.near("lt2", 270, (125, 170))
f.near("pg", 45, (40, 250)); f.near("st1", 225, (20, 55)); f.near("st2", 315, (150, 85))

f = figure("Sitting")
f.put("ls", 45, (0, 40)); f.near("ss", 45, (10, -6))
f.near("pg", 45, (64, 105)); f.near("lt1", 315, (0, 104)); f.near("lt2", 45, (-60, 104))
f.near("st1", 45, (64, 60)); f.near("st2", 0, (150, 90))

f = figure("Kneeling")
f.put("ls", 45, (40, 60)); f.near("ss", 45, (50, 14)); f.near("lt1", 315, (40, 124))
f.near("pg", 45, (-60, 188)); f.near("st1", 90, (104, 70)); f.near("st2", 90, (104, 100))
f.near("lt2", 225, (-25, 124))

f = figure("Handstand")
f.put("ls", 45, (40, 100)); f.near("ss", 45, (50, 165)); f.near("lt1", 0, (27, 200))
f.near("pg", 0, (40, -30)); f.near("lt2", 225, (-20, -20)); f.near("st1", 90, (104, 110))
f.near("st2", 270, (7, 110))

f = figure("Swimmer")
f.put("ls", 0, (80, 40)); f.near("ss", 45, (175, 45)); f.near("lt1", 135, (170, 0))
f.near("pg", 45, (-60, 85)); f.near("st1", 0, (120, 120)); f.near("lt2", 90, (50, 10))
f.near("st2", 270, (-60, 60))

f = figure("Archer")
f.put("ls", 45, (0, 64)); f.near("ss", 45, (10, 18)); f.near("pg", 45, (64, 64))
f.near("lt1", 90, (200, 20)); f.near("lt2", 225, (0, 128)); f.near("st1", 315, (40, 128))
f.near("st2", 0, (-64, 90))

f = figure("Hurdler")
f.put("ls", 0, (60, 40)); f.near("ss", 45, (125, 0)); f.near("pg", 45, (120, 110))
f.near("lt1", 225, (20, 130)); f.near("st1", 90, (150, 40)); f.near("st2", 225, (20, 60))
f.near("lt2", 0, (60, 150))

f = figure("Yoga")
f.put("pg", 135, (40, 130)); f.near("ls", 45, (30, 66)); f.near("ss", 45, (40, 20))
f.near("lt1", 45, (-35, -10)); f.near("lt2", 315, (94, -10)); f.near("st1", 90, (94, 150))
f.near("st2", 270, (-3, 150))
