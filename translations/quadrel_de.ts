<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Nicht gelöst</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Alle Serien</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Namen und Nummern suchen</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Nummern suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Zurück zu Figur %1, wo Sie dieses Puzzle verlassen haben</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 von %2 gelöst</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (Tipps)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, gelöst in %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, nicht gelöst</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>Lösungswege: %1 von %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Wegweiser</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Fußbank</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Langes Rechteck</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Stecker</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Breites Trapez</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Anhänger</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Sparren</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Fliege</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Podest</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Rhomboid</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Treppe</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Großes Dreieck</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Buchstabe E</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Buchstabe N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Buchstabe Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Ziffer 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Ziffer 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Buchstabe C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Buchstabe U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Buchstabe Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Buchstabe T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Ziffer 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Buchstabe L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Buchstabe J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Buchstabe X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Buchstabe R</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Ziffer 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Buchstabe A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Buchstabe S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Ziffer 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Buchstabe F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Buchstabe H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Buchstabe I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Buchstabe K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Buchstabe V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Buchstabe P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Buchstabe D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Mondsichel</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Größer-als-Zeichen</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Zuckerstange</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Sanduhr</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Blitzstrahl</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Eingabepfeil</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Krone</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Pfeilspitze</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Musiknote</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurier</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Esel</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Hirsch</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Sitzende Katze</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Adler</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Laufende Katze</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Kamel</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Schwan</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Schwertfisch</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Robbe</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Fledermaus</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Katze mit Buckel</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Skalar</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Liegende Katze</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefant</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Känguru</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Sich streckende Katze</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Vogel</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Eichhörnchen</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Giraffe</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Ente</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Bär</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Sitzender Hund</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Schnecke</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Kellner</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Träger</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Handstand</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Regentag</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Hürdenläufer</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Spaziergänger</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Vogelscheuche</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Fußballer</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Eisläufer</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Tänzer</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Fackelträger</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Cheerleaderin</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Schwimmer</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Bogenschütze</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Auf dem Stuhl</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Gewichtheber</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Skifahrer</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Fechter</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sitzen</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Winken</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Knien</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Kerze</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pokal</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Kerzenständer</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Tischlampe</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Teekanne</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Hantel</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Steinschleuder</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Amboss</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Trichter</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Handglocke</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Stuhl</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Doppelaxt</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Axt</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Schwert</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Regenschirm</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Stieltopf</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Nudelholz</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Bett</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Schraubendreher</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Bohrmaschine</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Richtungsschild</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Stiefel</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Tasse mit Untertasse</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Kelch</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Flasche</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Fernseher</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Schaufel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Pencil pointing up</source>
        <translation>Bleistift nach oben</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Küchenmesser</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Leuchtturm</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kirche</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Scheune mit Silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Zirkuszelt</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabrik</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Wolkenkratzer</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagode</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chalet</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Zelt</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Iglu</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Heißluftballon</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Panzer</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Straßenbahn</translation>
    </message>
    <message>
        <source>Rocket flying up and left</source>
        <translation>Rakete nach links oben</translation>
    </message>
    <message>
        <source>Rocket flying up and right</source>
        <translation>Rakete nach rechts oben</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Planierraupe</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Rocket flying left</source>
        <translation>Rakete nach links</translation>
    </message>
    <message>
        <source>Rocket flying right</source>
        <translation>Rakete nach rechts</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Bagger</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Segelboot</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Kanu</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Schlepper</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Lokomotive</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Wikingerschiff</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Dampfschiff</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Lastwagen</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Luftschiff</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Segelschiff</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Yacht</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Papierschiff</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Verkehrsflugzeug</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Rennwagen</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Motorboot</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Tannenbaum</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Kaktus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Topfpflanze</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulpe im Topf</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Pilz</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Long Rectangle turned 90°</source>
        <translation>Langes Rechteck, um 90° gedreht</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 90°</source>
        <translation>Breites Trapez, um 90° gedreht</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 180°</source>
        <translation>Breites Trapez, um 180° gedreht</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 270°</source>
        <translation>Breites Trapez, um 270° gedreht</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Tafelberg</translation>
    </message>
    <message>
        <source>Trapezoid turned 90°</source>
        <translation>Trapez, um 90° gedreht</translation>
    </message>
    <message>
        <source>Trapezoid turned 180°</source>
        <translation>Trapez, um 180° gedreht</translation>
    </message>
    <message>
        <source>Trapezoid turned 270°</source>
        <translation>Trapez, um 270° gedreht</translation>
    </message>
    <message>
        <source>Parallelogram turned 90°</source>
        <translation>Parallelogramm, um 90° gedreht</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 45°</source>
        <translation>Breites Trapez, um 45° gedreht</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 135°</source>
        <translation>Breites Trapez, um 135° gedreht</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 225°</source>
        <translation>Breites Trapez, um 225° gedreht</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 315°</source>
        <translation>Breites Trapez, um 315° gedreht</translation>
    </message>
    <message>
        <source>Pentagon turned 45°</source>
        <translation>Fünfeck, um 45° gedreht</translation>
    </message>
    <message>
        <source>Pentagon turned 135°</source>
        <translation>Fünfeck, um 135° gedreht</translation>
    </message>
    <message>
        <source>Pentagon turned 225°</source>
        <translation>Fünfeck, um 225° gedreht</translation>
    </message>
    <message>
        <source>Pentagon turned 315°</source>
        <translation>Fünfeck, um 315° gedreht</translation>
    </message>
    <message>
        <source>Rhomboid turned 45°</source>
        <translation>Rhomboid, um 45° gedreht</translation>
    </message>
    <message>
        <source>Rhomboid turned 135°</source>
        <translation>Rhomboid, um 135° gedreht</translation>
    </message>
    <message>
        <source>Trapezoid turned 45°</source>
        <translation>Trapez, um 45° gedreht</translation>
    </message>
    <message>
        <source>Trapezoid turned 135°</source>
        <translation>Trapez, um 135° gedreht</translation>
    </message>
    <message>
        <source>Trapezoid turned 225°</source>
        <translation>Trapez, um 225° gedreht</translation>
    </message>
    <message>
        <source>Trapezoid turned 315°</source>
        <translation>Trapez, um 315° gedreht</translation>
    </message>
    <message>
        <source>Rhomboid turned 90°</source>
        <translation>Rhomboid, um 90° gedreht</translation>
    </message>
    <message>
        <source>Hexagon turned 90°</source>
        <translation>Sechseck, um 90° gedreht</translation>
    </message>
    <message>
        <source>Long Rectangle turned 45°</source>
        <translation>Langes Rechteck, um 45° gedreht</translation>
    </message>
    <message>
        <source>Long Rectangle turned 135°</source>
        <translation>Langes Rechteck, um 135° gedreht</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Türstopper</translation>
    </message>
    <message>
        <source>Big Triangle turned 45°</source>
        <translation>Großes Dreieck, um 45° gedreht</translation>
    </message>
    <message>
        <source>Big Triangle turned 135°</source>
        <translation>Großes Dreieck, um 135° gedreht</translation>
    </message>
    <message>
        <source>Big Triangle turned 315°</source>
        <translation>Großes Dreieck, um 315° gedreht</translation>
    </message>
    <message>
        <source>Big Triangle turned 90°</source>
        <translation>Großes Dreieck, um 90° gedreht</translation>
    </message>
    <message>
        <source>Big Triangle turned 270°</source>
        <translation>Großes Dreieck, um 270° gedreht</translation>
    </message>
    <message>
        <source>Parallelogram turned 45°</source>
        <translation>Parallelogramm, um 45° gedreht</translation>
    </message>
    <message>
        <source>Parallelogram turned 135°</source>
        <translation>Parallelogramm, um 135° gedreht</translation>
    </message>
    <message>
        <source>Long Hexagon turned 45°</source>
        <translation>Langes Sechseck, um 45° gedreht</translation>
    </message>
    <message>
        <source>Long Hexagon turned 135°</source>
        <translation>Langes Sechseck, um 135° gedreht</translation>
    </message>
    <message>
        <source>Hexagon turned 45°</source>
        <translation>Sechseck, um 45° gedreht</translation>
    </message>
    <message>
        <source>Hexagon turned 135°</source>
        <translation>Sechseck, um 135° gedreht</translation>
    </message>
    <message>
        <source>Pentagon turned 90°</source>
        <translation>Fünfeck, um 90° gedreht</translation>
    </message>
    <message>
        <source>Pentagon turned 180°</source>
        <translation>Fünfeck, um 180° gedreht</translation>
    </message>
    <message>
        <source>Pentagon turned 270°</source>
        <translation>Fünfeck, um 270° gedreht</translation>
    </message>
    <message>
        <source>Long Hexagon turned 90°</source>
        <translation>Langes Sechseck, um 90° gedreht</translation>
    </message>
    <message>
        <source>Long Hexagon turned 180°</source>
        <translation>Langes Sechseck, um 180° gedreht</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Langes Sechseck</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Ankerpfahl</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Schlüssellochpfosten</translation>
    </message>
    <message>
        <source>Anchor Post turned 90°</source>
        <translation>Ankerpfahl, um 90° gedreht</translation>
    </message>
    <message>
        <source>Anchor Post turned 180°</source>
        <translation>Ankerpfahl, um 180° gedreht</translation>
    </message>
    <message>
        <source>Anchor Post turned 270°</source>
        <translation>Ankerpfahl, um 270° gedreht</translation>
    </message>
    <message>
        <source>Keyhole Post turned 90°</source>
        <translation>Schlüssellochpfosten, um 90° gedreht</translation>
    </message>
    <message>
        <source>Keyhole Post turned 180°</source>
        <translation>Schlüssellochpfosten, um 180° gedreht</translation>
    </message>
    <message>
        <source>Keyhole Post turned 270°</source>
        <translation>Schlüssellochpfosten, um 270° gedreht</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Wimpel</translation>
    </message>
    <message>
        <source>Pennant turned 90°</source>
        <translation>Wimpel, um 90° gedreht</translation>
    </message>
    <message>
        <source>Pennant turned 180°</source>
        <translation>Wimpel, um 180° gedreht</translation>
    </message>
    <message>
        <source>Pennant turned 270°</source>
        <translation>Wimpel, um 270° gedreht</translation>
    </message>
    <message>
        <source>Keyhole Post turned 45°</source>
        <translation>Schlüssellochpfosten, um 45° gedreht</translation>
    </message>
    <message>
        <source>Keyhole Post turned 135°</source>
        <translation>Schlüssellochpfosten, um 135° gedreht</translation>
    </message>
    <message>
        <source>Keyhole Post turned 225°</source>
        <translation>Schlüssellochpfosten, um 225° gedreht</translation>
    </message>
    <message>
        <source>Keyhole Post turned 315°</source>
        <translation>Schlüssellochpfosten, um 315° gedreht</translation>
    </message>
    <message>
        <source>Leaning Totem</source>
        <translation>Schiefes Totem</translation>
    </message>
    <message>
        <source>Totem turned 45°</source>
        <translation>Totem, um 45° gedreht</translation>
    </message>
    <message>
        <source>Totem turned 135°</source>
        <translation>Totem, um 135° gedreht</translation>
    </message>
    <message>
        <source>Totem turned 225°</source>
        <translation>Totem, um 225° gedreht</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Ratsche</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Zerrissene Flagge</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Torn Flag turned 90°</source>
        <translation>Zerrissene Flagge, um 90° gedreht</translation>
    </message>
    <message>
        <source>Torn Flag turned 180°</source>
        <translation>Zerrissene Flagge, um 180° gedreht</translation>
    </message>
    <message>
        <source>Torn Flag turned 270°</source>
        <translation>Zerrissene Flagge, um 270° gedreht</translation>
    </message>
    <message>
        <source>Totem turned 90°</source>
        <translation>Totem, um 90° gedreht</translation>
    </message>
    <message>
        <source>Totem turned 180°</source>
        <translation>Totem, um 180° gedreht</translation>
    </message>
    <message>
        <source>Totem turned 270°</source>
        <translation>Totem, um 270° gedreht</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Zwillingsgipfel</translation>
    </message>
    <message>
        <source>Twin Peaks turned 45°</source>
        <translation>Zwillingsgipfel, um 45° gedreht</translation>
    </message>
    <message>
        <source>Twin Peaks turned 90°</source>
        <translation>Zwillingsgipfel, um 90° gedreht</translation>
    </message>
    <message>
        <source>Twin Peaks turned 135°</source>
        <translation>Zwillingsgipfel, um 135° gedreht</translation>
    </message>
    <message>
        <source>Twin Peaks turned 180°</source>
        <translation>Zwillingsgipfel, um 180° gedreht</translation>
    </message>
    <message>
        <source>Twin Peaks turned 225°</source>
        <translation>Zwillingsgipfel, um 225° gedreht</translation>
    </message>
    <message>
        <source>Twin Peaks turned 270°</source>
        <translation>Zwillingsgipfel, um 270° gedreht</translation>
    </message>
    <message>
        <source>Twin Peaks turned 315°</source>
        <translation>Zwillingsgipfel, um 315° gedreht</translation>
    </message>
    <message>
        <source>Anchor Post turned 45°</source>
        <translation>Ankerpfahl, um 45° gedreht</translation>
    </message>
    <message>
        <source>Anchor Post turned 135°</source>
        <translation>Ankerpfahl, um 135° gedreht</translation>
    </message>
    <message>
        <source>Anchor Post turned 225°</source>
        <translation>Ankerpfahl, um 225° gedreht</translation>
    </message>
    <message>
        <source>Anchor Post turned 315°</source>
        <translation>Ankerpfahl, um 315° gedreht</translation>
    </message>
    <message>
        <source>Torn Flag turned 45°</source>
        <translation>Zerrissene Flagge, um 45° gedreht</translation>
    </message>
    <message>
        <source>Torn Flag turned 135°</source>
        <translation>Zerrissene Flagge, um 135° gedreht</translation>
    </message>
    <message>
        <source>Torn Flag turned 225°</source>
        <translation>Zerrissene Flagge, um 225° gedreht</translation>
    </message>
    <message>
        <source>Torn Flag turned 315°</source>
        <translation>Zerrissene Flagge, um 315° gedreht</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Kamm</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Reißverschluss</translation>
    </message>
    <message>
        <source>Tilted Zipper</source>
        <translation>Schräger Reißverschluss</translation>
    </message>
    <message>
        <source>Comb turned 90°</source>
        <translation>Kamm, um 90° gedreht</translation>
    </message>
    <message>
        <source>Comb turned 180°</source>
        <translation>Kamm, um 180° gedreht</translation>
    </message>
    <message>
        <source>Comb turned 270°</source>
        <translation>Kamm, um 270° gedreht</translation>
    </message>
    <message>
        <source>Zipper turned 45°</source>
        <translation>Reißverschluss, um 45° gedreht</translation>
    </message>
    <message>
        <source>Zipper turned 90°</source>
        <translation>Reißverschluss, um 90° gedreht</translation>
    </message>
    <message>
        <source>Zipper turned 135°</source>
        <translation>Reißverschluss, um 135° gedreht</translation>
    </message>
    <message>
        <source>Zipper turned 180°</source>
        <translation>Reißverschluss, um 180° gedreht</translation>
    </message>
    <message>
        <source>Zipper turned 225°</source>
        <translation>Reißverschluss, um 225° gedreht</translation>
    </message>
    <message>
        <source>Zipper turned 270°</source>
        <translation>Reißverschluss, um 270° gedreht</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Eiszapfen</translation>
    </message>
    <message>
        <source>Leaning Sawtooth</source>
        <translation>Schiefer Sägezahn</translation>
    </message>
    <message>
        <source>Sawtooth turned 135°</source>
        <translation>Sägezahn, um 135° gedreht</translation>
    </message>
    <message>
        <source>Sawtooth turned 225°</source>
        <translation>Sägezahn, um 225° gedreht</translation>
    </message>
    <message>
        <source>Sawtooth turned 315°</source>
        <translation>Sägezahn, um 315° gedreht</translation>
    </message>
    <message>
        <source>Comb turned 45°</source>
        <translation>Kamm, um 45° gedreht</translation>
    </message>
    <message>
        <source>Comb turned 135°</source>
        <translation>Kamm, um 135° gedreht</translation>
    </message>
    <message>
        <source>Comb turned 225°</source>
        <translation>Kamm, um 225° gedreht</translation>
    </message>
    <message>
        <source>Comb turned 315°</source>
        <translation>Kamm, um 315° gedreht</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Sägezahn</translation>
    </message>
    <message>
        <source>Sawtooth turned 90°</source>
        <translation>Sägezahn, um 90° gedreht</translation>
    </message>
    <message>
        <source>Sawtooth turned 180°</source>
        <translation>Sägezahn, um 180° gedreht</translation>
    </message>
    <message>
        <source>Sawtooth turned 270°</source>
        <translation>Sägezahn, um 270° gedreht</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Halterung</translation>
    </message>
    <message>
        <source>Bracket turned 90°</source>
        <translation>Halterung, um 90° gedreht</translation>
    </message>
    <message>
        <source>Bracket turned 180°</source>
        <translation>Halterung, um 180° gedreht</translation>
    </message>
    <message>
        <source>Bracket turned 270°</source>
        <translation>Halterung, um 270° gedreht</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Pfosten mit Kerbe</translation>
    </message>
    <message>
        <source>Notched Post turned 90°</source>
        <translation>Pfosten mit Kerbe, um 90° gedreht</translation>
    </message>
    <message>
        <source>Notched Post turned 180°</source>
        <translation>Pfosten mit Kerbe, um 180° gedreht</translation>
    </message>
    <message>
        <source>Notched Post turned 270°</source>
        <translation>Pfosten mit Kerbe, um 270° gedreht</translation>
    </message>
    <message>
        <source>Ratchet turned 90°</source>
        <translation>Ratsche, um 90° gedreht</translation>
    </message>
    <message>
        <source>Ratchet turned 180°</source>
        <translation>Ratsche, um 180° gedreht</translation>
    </message>
    <message>
        <source>Ratchet turned 270°</source>
        <translation>Ratsche, um 270° gedreht</translation>
    </message>
    <message>
        <source>Notched Post turned 45°</source>
        <translation>Pfosten mit Kerbe, um 45° gedreht</translation>
    </message>
    <message>
        <source>Notched Post turned 135°</source>
        <translation>Pfosten mit Kerbe, um 135° gedreht</translation>
    </message>
    <message>
        <source>Notched Post turned 225°</source>
        <translation>Pfosten mit Kerbe, um 225° gedreht</translation>
    </message>
    <message>
        <source>Notched Post turned 315°</source>
        <translation>Pfosten mit Kerbe, um 315° gedreht</translation>
    </message>
    <message>
        <source>Ratchet turned 45°</source>
        <translation>Ratsche, um 45° gedreht</translation>
    </message>
    <message>
        <source>Ratchet turned 135°</source>
        <translation>Ratsche, um 135° gedreht</translation>
    </message>
    <message>
        <source>Ratchet turned 225°</source>
        <translation>Ratsche, um 225° gedreht</translation>
    </message>
    <message>
        <source>Ratchet turned 315°</source>
        <translation>Ratsche, um 315° gedreht</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Flaschenöffner</translation>
    </message>
    <message>
        <source>Pennant turned 45°</source>
        <translation>Wimpel, um 45° gedreht</translation>
    </message>
    <message>
        <source>Pennant turned 135°</source>
        <translation>Wimpel, um 135° gedreht</translation>
    </message>
    <message>
        <source>Pennant turned 225°</source>
        <translation>Wimpel, um 225° gedreht</translation>
    </message>
    <message>
        <source>Pennant turned 315°</source>
        <translation>Wimpel, um 315° gedreht</translation>
    </message>
    <message>
        <source>Bottle Opener turned 90°</source>
        <translation>Flaschenöffner, um 90° gedreht</translation>
    </message>
    <message>
        <source>Bottle Opener turned 180°</source>
        <translation>Flaschenöffner, um 180° gedreht</translation>
    </message>
    <message>
        <source>Bottle Opener turned 270°</source>
        <translation>Flaschenöffner, um 270° gedreht</translation>
    </message>
    <message>
        <source>Bottle Opener turned 45°</source>
        <translation>Flaschenöffner, um 45° gedreht</translation>
    </message>
    <message>
        <source>Bottle Opener turned 135°</source>
        <translation>Flaschenöffner, um 135° gedreht</translation>
    </message>
    <message>
        <source>Bottle Opener turned 225°</source>
        <translation>Flaschenöffner, um 225° gedreht</translation>
    </message>
    <message>
        <source>Bottle Opener turned 315°</source>
        <translation>Flaschenöffner, um 315° gedreht</translation>
    </message>
    <message>
        <source>Icicle turned 90°</source>
        <translation>Eiszapfen, um 90° gedreht</translation>
    </message>
    <message>
        <source>Icicle turned 180°</source>
        <translation>Eiszapfen, um 180° gedreht</translation>
    </message>
    <message>
        <source>Icicle turned 270°</source>
        <translation>Eiszapfen, um 270° gedreht</translation>
    </message>
    <message>
        <source>Icicle turned 45°</source>
        <translation>Eiszapfen, um 45° gedreht</translation>
    </message>
    <message>
        <source>Icicle turned 135°</source>
        <translation>Eiszapfen, um 135° gedreht</translation>
    </message>
    <message>
        <source>Icicle turned 225°</source>
        <translation>Eiszapfen, um 225° gedreht</translation>
    </message>
    <message>
        <source>Icicle turned 315°</source>
        <translation>Eiszapfen, um 315° gedreht</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Turmspitze</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Pflock</translation>
    </message>
    <message>
        <source>Spire turned 90°</source>
        <translation>Turmspitze, um 90° gedreht</translation>
    </message>
    <message>
        <source>Spire turned 270°</source>
        <translation>Turmspitze, um 270° gedreht</translation>
    </message>
    <message>
        <source>Leaning Spire</source>
        <translation>Schiefe Turmspitze</translation>
    </message>
    <message>
        <source>Slanted Bracket</source>
        <translation>Schräge Halterung</translation>
    </message>
    <message>
        <source>Bracket turned 135°</source>
        <translation>Halterung, um 135° gedreht</translation>
    </message>
    <message>
        <source>Bracket turned 225°</source>
        <translation>Halterung, um 225° gedreht</translation>
    </message>
    <message>
        <source>Bracket turned 315°</source>
        <translation>Halterung, um 315° gedreht</translation>
    </message>
    <message>
        <source>Spire turned 135°</source>
        <translation>Turmspitze, um 135° gedreht</translation>
    </message>
    <message>
        <source>Spire turned 225°</source>
        <translation>Turmspitze, um 225° gedreht</translation>
    </message>
    <message>
        <source>Spire turned 315°</source>
        <translation>Turmspitze, um 315° gedreht</translation>
    </message>
    <message>
        <source>Stake turned 45°</source>
        <translation>Pflock, um 45° gedreht</translation>
    </message>
    <message>
        <source>Stake turned 135°</source>
        <translation>Pflock, um 135° gedreht</translation>
    </message>
    <message>
        <source>Stake turned 225°</source>
        <translation>Pflock, um 225° gedreht</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Einfache Formen</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Gegenstände und Werkzeuge</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Boote und Fahrzeuge</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Pflanzen</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Konvexe Formen</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Schwierige Formen</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Pfad nicht gefunden.
Bitte prüfen Sie, ob der Pfad richtig angegeben wurde.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Die Datei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 ist keine Puzzle-Datei.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um diesen Befehl abzuschließen.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Ein unerwarteter Fehler hat diesen Befehl abgebrochen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Ein neuer Lösungsweg!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Aktuelle Figur: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuren: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzle: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spiel: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Version 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>07. Januar 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Figuren durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Vorherige Figur</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Nächste Figur</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Standardpuzzle</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Puzzle laden</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Puzzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Puzzle speichern</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Figur hinzufügen</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Figur aktualisieren</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Figur löschen</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Musik einschalten</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Soundeffekte einschalten</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Skin auswählen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Weitere Produkte</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Puzzle auswählen</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Puzzle-Assistent</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>%1 beenden?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Figur existiert nicht!
Bearbeiten Sie das Puzzle mit dem Puzzle-Assistenten.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Sie müssen zuerst das Puzzle speichern!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Ausgezeichnet!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Schönes Ergebnis!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Clevere Idee!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Das Puzzle %1 existiert nicht!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Das Puzzle, das mit dem Spiel geliefert wird, wurde unter %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Stattdessen wurde ein neues Puzzle begonnen: Erstellen Sie mit dem Puzzle-Assistenten eigene Figuren.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Zug rückgängig</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Teile zurücksetzen</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Möchten Sie die Änderungen am Puzzle %1 speichern?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Die Figuren, die Sie hinzugefügt, geändert oder gelöscht haben, gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Das Spiel wurde zuletzt mit nicht gespeicherten Änderungen am Puzzle %1 beendet.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Möchten Sie sie wiederherstellen? Wenn Sie sie verwerfen, sind sie endgültig verloren; wenn Sie abbrechen, werden Sie beim nächsten Start erneut gefragt.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Adresse lautet:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden. Bitte schreiben Sie an:
%1
Betreff: %2</translation>
    </message>
</context>
</TS>
