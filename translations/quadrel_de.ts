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
        <source>Letter G</source>
        <translation>Buchstabe G</translation>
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
        <source>Letter M</source>
        <translation>Buchstabe M</translation>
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
        <source>Bulldozer</source>
        <translation>Planierraupe</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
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
        <source>Mesa</source>
        <translation>Tafelberg</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Türstopper</translation>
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
        <source>Pennant</source>
        <translation>Wimpel</translation>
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
        <source>Twin Peaks</source>
        <translation>Zwillingsgipfel</translation>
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
        <source>Icicle</source>
        <translation>Eiszapfen</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Sägezahn</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Knotiger Mast</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Gestapelte Keile</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Doppelpfeil</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Gekreuzter Giebel</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Stachelwall</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Gegabelte Rutsche</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Gezackte Feder</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Gehörnter Block</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Stürzender Pfeil</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Gekrönter Kahn</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Gefalteter Pfeil</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Spitzer Querbalken</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Gelenkarm</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Geflügelter Pflock</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Spule mit Stachel</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Kompassnadel</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Rollende Welle</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Gleitender Mauersegler</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Schwimmfuß</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Geduckter Rabe</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Geringeltes Seepferdchen</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Tropfender Wasserhahn</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Angebissene Krone</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Gleitender Rochen</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Verdrehter Haken</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Zeigende Hand</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Herabstoßender Habicht</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Kauernder Ochse</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Flatternde Krähe</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Flinker Mauersegler</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Zackiger Schornstein</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Kletternde Eidechse</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Halterung</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Tretender Stiefel</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Hakenperiskop</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Verbogene Spindel</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Schräge Flamme</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Spitzer Fäustling</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Papageienschnabel</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Vogelhaus</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Schopfreiher</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Kaminpfeil</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Zerzauster Kamm</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Kurbel</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Verdrehter Sockel</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Sitzender Reiher</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Schiefe Kiefer</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Geknickter Federkiel</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Pfosten mit Kerbe</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Gesplitterter Mast</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Gespaltener Helm</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Knorriger Ast</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Gegabelte Pinne</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Spornpfahl</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Krummer Schraubenschlüssel</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Gezackter Stapel</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Zeigender Fäustling</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Offener Kiefer</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Schwalbenschwanzpfosten</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Gezackter Flügel</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Sprungschanze</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Gespaltene Krone</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Gegabelte Wurzel</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Gezackter Kiel</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Pultdachschuppen</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Schiefer Sitz</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Flügelhelm</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Schiefer Giebel</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Flossenkahn</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Wetterfahne</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Gestapelte Winkel</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Gekröntes Tor</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Kauernder Wasserspeier</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Sitzender Papagei</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Zerfallene Zinne</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Kanonenofen</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Wachsamer Hase</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Brütende Henne</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Schwalbenschwanz</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Knickperiskop</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Purzelnde Klötze</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Hängeetikett</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Flitzende Elritze</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Kiste mit Ausguss</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Balancierende Raute</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Gehörnte Rampe</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Breiter Bumerang</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Sitzender Falke</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Springender Lachs</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Gefiederter Pfeil</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Flaschenöffner</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Welliger Schornstein</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Angebissener Block</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Schiefe Bastion</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Zickzacksäule</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Flacher Pantoffel</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Kranarm</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Gestufter Sockel</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Schirmmütze</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Gekerbte Kiste</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Zerzauste Feder</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Tacker</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Sprießender Trieb</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Gegabelter Pfahl</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Doppelter Widerhaken</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Zerbrochener Schild</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Schwingende Schöpfkelle</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Windsack</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Hirtenstab</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Periskop</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Vertäuter Kahn</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Bröckelnde Mauer</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Krebsschere</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Schnabelhügel</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Schnauzenkeil</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Gehörntes Dach</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Schiefer Kessel</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Schiefe Spielfigur</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Schiefer Pfeiler</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Schräge Markise</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Schräger Hebel</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Gebogene Kelle</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Gezacktes Dach</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Schnabelmutter</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Kürbis mit Schwanz</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Schiefe Kehrschaufel</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Schiefes Windrad</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Krumme Rassel</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Gezahnte Rampe</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Windschiefer Turm</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Schräge Fackel</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Geknickter Flügel</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Stämmiger Bauer</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Gezackter Kahn</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Kriechende Nacktschnecke</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Schräger Ski</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Schiefes Lesepult</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Gespaltener Meißel</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Senklot</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Gekerbte Spindel</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Stumpfe Pfeilspitze</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Stufensegel</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Schräge Rinne</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Hakensack</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Gekerbte Laterne</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Hängender Amboss</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Rutsche</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Gekerbte Rinne</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Gekerbte Tüte</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Kippender Block</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Krummer Schnabel</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Flossenschlitten</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Helm mit Riemen</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Angeschlagene Schale</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Spitze Truhe</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Sitzende Taube</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Schläfriger Wal</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Schopfschnabel</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Kammpantoffel</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Ohrensäule</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Gefaltetes Band</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Sprechblase</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Schlangensäule</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Gestrandete Fähre</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Winkender Fäustling</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Geplatzte Knospe</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Gespaltene Laterne</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Eingesackter Schornstein</translation>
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
        <source>Hooked Roof</source>
        <translation>Hakendach</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Schwalbenschwanzplatte</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Schräge Kapuze</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Abgeschrägter Schornstein</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Kofferanhänger</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Angeschlagener Kirchturm</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Gleitendes Band</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Gezacktes Segel</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Rohrknie</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Hakenschild</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Doppelwimpel</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Schneepflug</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Angebissene Säule</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Langbrot</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Schiefes Herz</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Plumpe Rassel</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Rautenpaddel</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Schweifdrachen</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Schiefe Buchstütze</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Schwebender Drachen</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Gefalteter Fächer</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Schiefes Tablett</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Schräges Brett</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Spitzer Kiesel</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Gewundene Muschel</translation>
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
