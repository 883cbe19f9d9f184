# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure

SERIES = "Boats and vehicles"
HEADING = """
Boats and vehicles.
"""

FIGURES = []


def figure(name):
    f = Figure(name)
    FIGURES.append(f)
    return f


# Hull of three; main sail of a small square between two small triangles; the
# parallelogram as the jib.
f = figure("Sailboat")
f.grid("lt1", 135, 0, 4); f.grid("ls", 45, 2, 4); f.grid("lt2", 225, 4, 4)
f.grid("st1", 90, 3, 0); f.grid("ss", 0, 3, 1); f.grid("st2", 90, 3, 2)
f.grid("pg", 0, 1, 0)

f = figure("Car")
f.grid("lt1", 225, 0, 1); f.grid("pg", 90, 0, 1); f.grid("lt2", 45, 2, 1)
f.grid("ls", 45, 0, -1)
f.grid("st1", 0, 0, 3); f.grid("st2", 0, 3, 3)
f.near("ss", 45, (64, 19))

f = figure("Locomotive")
f.grid("ls", 45, 0, 0)
f.grid("lt1", 225, 2, 1); f.grid("pg", 90, 2, 1); f.grid("lt2", 45, 4, 1)
f.grid("st1", 0, 1, 3); f.grid("st2", 0, 4, 3)
f.near("ss", 45, (150, 0))

f = figure("Truck")
f.grid("ls", 45, 0, 1); f.grid("lt1", 225, 2, 0); f.grid("pg", 90, 2, 0); f.grid("lt2", 45, 4, 0)
f.near("ss", 45, (-45, 40)); f.grid("st1", 0, 0, 3); f.grid("st2", 0, 4, 2)

# Seen from above, nose up.
f = figure("Airplane")
f.grid("ls", 45, 2, 1); f.grid("lt1", 45, 0, 2); f.grid("lt2", 315, 4, 2); f.put("st1", 180, (64, 0))
f.put("pg", 135, (73, 96)); f.put("st2", 45, (73, 186)); f.put("ss", 0, (63, 231))

f = figure("Submarine")
f.grid("lt1", 225, 0, 1); f.grid("pg", 90, 0, 1); f.grid("lt2", 45, 2, 1)
f.grid("ls", 45, 4, 1); f.near("ss", 45, (80, 19)); f.near("st1", 90, (90, -30))
f.near("st2", 270, (-32, 32))

f = figure("Rocket")
f.put("ss", 45, (64, 200))
f.near("pg", 135, (64, 64)); f.near("st1", 45, (64, 154))
f.near("lt1", 45, (0, 200)); f.near("lt2", 315, (109, 200))
f.near("ls", 45, (54, 265)); f.near("st2", 0, (54, 330))

f = figure("Steamship")
f.grid("lt1", 135, 0, 3); f.grid("ls", 45, 2, 3); f.grid("lt2", 225, 4, 3)
f.near("st1", 45, (40, 51)); f.near("ss", 45, (85, 51)); f.near("st2", 315, (130, 51))
f.near("pg", 135, (85, -85))

f = figure("Helicopter")
f.put("ls", 45, (0, 46)); f.near("pg", 45, (-40, 0)); f.near("lt1", 225, (64, 46))
f.near("st1", 90, (128, 30)); f.near("lt2", 0, (-13, 110)); f.near("ss", 45, (-45, 64))
f.near("st2", 270, (-90, 60))

f = figure("Bus")
f.grid("ls", 45, 0, 0); f.grid("lt1", 225, 2, 0); f.grid("pg", 90, 2, 0); f.grid("lt2", 45, 4, 0)
f.grid("st1", 0, 0, 2); f.grid("st2", 0, 4, 2); f.near("ss", 45, (192, 19))

f = figure("Tram")
f.grid("ls", 45, 0, 1); f.grid("lt1", 225, 2, 1); f.grid("pg", 90, 2, 1); f.grid("lt2", 45, 4, 1)
f.grid("st1", 0, 0, 3); f.grid("st2", 0, 4, 3); f.near("ss", 0, (64, -32))

# Low and long, its ends raised, one paddler kneeling amidships.
f = figure("Canoe")
f.grid("lt1", 135, 0, 3); f.grid("ls", 45, 2, 3); f.grid("lt2", 225, 4, 3); f.grid("pg", 90, 4, 3)
f.grid("st1", 180, 3, 2); f.grid("ss", 0, 3, 0); f.grid("st2", 180, 0, 2)

# One big sail on a hull wider at the deck than at the keel.
f = figure("Yacht")
f.grid("pg", 0, 2, 0); f.grid("lt1", 315, 2, 2); f.grid("st1", 90, 4, 2); f.grid("ss", 0, 4, 3)
f.grid("st2", 90, 4, 4); f.grid("ls", 45, 2, 4); f.grid("lt2", 135, 0, 4)

# A cab over the big rear wheel, the bonnet over the small front one, the exhaust upright.
f = figure("Tractor")
f.grid("lt1", 225, 0, 0); f.grid("lt2", 45, 0, 0); f.put("ls", 0, (-10, 64))
f.put("st1", 315, (64, 45)); f.put("pg", 45, (64, 45)); f.put("ss", 0, (130, 90)); f.put("st2", 315, (100, 0))

# Tracks with rounded ends, a small cab and the boom raised.
f = figure("Excavator")
f.grid("st1", 270, -1, 2); f.grid("ls", 45, 0, 2); f.grid("lt1", 135, 2, 2); f.grid("lt2", 315, 2, 2)
f.grid("st2", 90, 4, 2); f.grid("pg", 90, 2, 0); f.put("ss", 45, (10, 19))

# A deep hull of the parallelogram and a large triangle; two square sails, each with a
# topsail, and a jib before the foremast.
f = figure("Sailing Ship")
f.put("pg", 45, (0, 0)); f.put("lt1", 0, (90, 0))
f.put("ls", 45, (20, -64)); f.put("ss", 45, (100, -45))
f.put("st1", 315, (20, -109)); f.put("st2", 315, (100, -90))
f.put("lt2", 315, (145, -64))

# Tracks with rounded ends, a square turret and its gun.
f = figure("Tank")
f.grid("st1", 270, 0, 2); f.grid("ls", 45, 1, 2); f.grid("lt1", 45, 3, 2); f.grid("lt2", 225, 3, 2)
f.grid("st2", 90, 5, 2)
f.put("ss", 45, (60, 19)); f.put("pg", 45, (105, 19))

# Low and long facing left: the parallelogram's end as the wedge of a nose, the driver's
# helmet in the cockpit and a tall rear wing.
f = figure("Racing Car")
f.grid("pg", 90, 0, 1); f.grid("lt1", 45, 2, 1); f.grid("ls", 45, 4, 1)
f.grid("st1", 0, 1, 3); f.grid("st2", 0, 4, 3)
f.put("ss", 45, (83, -13)); f.grid("lt2", 45, 4, -1)

# A square sail amidships, the stern post curled over, the prow raised.
f = figure("Longship")
f.put("pg", 45, (0, 0)); f.put("lt1", 0, (90, 0))
f.put("ss", 45, (0, -45)); f.put("st1", 315, (0, -90)); f.put("st2", 135, (-45, -90))
f.put("lt2", 45, (116, -64)); f.put("ls", 45, (50, -64))

# Seen from the side, facing left: the parallelogram's end as the nose, the hump of the
# upper deck, the wing below and the tall fin over a pointed tail.
f = figure("Airliner")
f.grid("pg", 90, 0, 1); f.grid("lt1", 45, 2, 1); f.grid("ls", 45, 4, 1)
f.grid("lt2", 45, 4, -1); f.grid("st1", 0, 2, 3); f.grid("st2", 90, 6, 1)
f.put("ss", 45, (70, -13))

# The tank's tracks under a small cab with its sloping front, the blade raised ahead.
f = figure("Bulldozer")
f.grid("st1", 270, 0, 2); f.grid("ls", 45, 1, 2); f.grid("lt1", 45, 3, 2); f.grid("lt2", 225, 3, 2)
f.put("pg", 135, (160, -7))
f.put("ss", 45, (40, 19)); f.put("st2", 315, (85, 19))


# The envelope wide at the crown and tapering to its mouth, the basket hanging under it.
f = figure("Hot-Air Balloon")
f.grid("lt1", 180, 0, 0, unit=45); f.grid("pg", 45, 1, 0, unit=45)
f.grid("lt2", 0, 0, 1, unit=45); f.grid("ls", 0, 1, 1, unit=45)
f.grid("st1", 135, 2, 1, unit=45); f.grid("st2", 225, 3, 1, unit=45)
f.put("ss", 45, (67, 135))

# Folded from a sheet: the peak in the middle, the hull wider at the rim than at the keel.
f = figure("Paper Boat")
f.put("lt1", 45, (64, 0)); f.put("ss", 0, (128, 32)); f.put("st1", 90, (128, 0))
f.put("lt2", 135, (0, 64)); f.put("ls", 45, (64, 64)); f.put("pg", 90, (128, 64)); f.put("st2", 90, (128, 64))

# A long envelope pointed at both ends, the gondola slung under its middle.
f = figure("Airship")
f.grid("st1", 270, 0, 0); f.grid("ls", 45, 1, 0); f.grid("lt1", 225, 3, 0); f.grid("pg", 90, 3, 0)
f.grid("lt2", 45, 5, 0); f.grid("st2", 90, 7, 0)
f.put("ss", 45, (106, 64))

# A hull raked at both ends, the bow the longer; a low cabin with its windscreen sloping forward
# and a seat at the stern.
f = figure("Motorboat")
f.put("lt2", 135, (-64, 64)); f.put("ls", 45, (0, 64)); f.put("lt1", 225, (64, 64)); f.put("pg", 90, (64, 64))
f.put("st1", 315, (-35, 19)); f.put("ss", 45, (10, 19)); f.put("st2", 315, (55, 19))

# A long low hull raked at both ends, the wheelhouse amidships with its funnel.
f = figure("Tugboat")
f.put("pg", 45, (0, 90)); f.put("lt1", 180, (135, 90)); f.put("lt2", 0, (180, 90)); f.put("ls", 0, (90, 45))
f.put("st1", 225, (90, 45)); f.put("st2", 135, (135, 45)); f.put("ss", 45, (90, 0))
