<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Non risolte</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Risolte</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Tutte le serie</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Cerca nomi e numeri</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Cerca numeri</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Torna alla figura %1, dove hai lasciato questo puzzle</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 di %2 risolte</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (suggerimenti)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, risolta in %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, non risolta</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>modi trovati: %1 di %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Fulmine</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancio</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandiera</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Segnavia</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Poggiapiedi</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Rettangolo lungo</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Spina</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Trapezio largo</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Ciondolo</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapezio</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramma</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Gallone</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Papillon</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Podio</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Romboide</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Panca</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Esagono</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Triangolo rettangolo</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Triangolo grande</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Lettera E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>Lettera G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Lettera N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Lettera Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Numero 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Numero 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Numero 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Lettera C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Lettera U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Lettera Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Lettera T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Numero 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Lettera L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Lettera J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Lettera X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Lettera R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>Lettera M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Numero 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Lettera A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Lettera S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Numero 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Lettera F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Lettera H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Lettera I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Lettera K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Lettera V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Lettera P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Lettera D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Falce di luna</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Segno maggiore di</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Bastoncino di zucchero</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Clessidra</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Saetta</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Freccia verso l&apos;alto</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Freccia di invio</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Punta di freccia</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Nota musicale</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Spunta</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Rana</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosauro</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Asino</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Volpe</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Cervo</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Gatto seduto</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Aquila</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Gatto che cammina</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Oca</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Cammello</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coniglio</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Cavallo</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cigno</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Pesce spada</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Pipistrello</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Gatto inarcato</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tartaruga</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Pesce angelo</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Gatto sdraiato</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Canguro</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Gatto che si stiracchia</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Uccello</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Scoiattolo</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Giraffa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Gufo</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Anatra</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Orso</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Cane</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguino</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Cane seduto</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Lumaca</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Pesce</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Cameriere</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Facchino</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Giorno di pioggia</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Ostacolista</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Camminatore</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Spaventapasseri</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Calciatore</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Pattinatore</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Ballerino</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Tedoforo</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Spinta</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Cheerleader</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Nuotatore</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Corridore</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Arciere</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Sulla sedia</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Sollevatore di pesi</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Sciatore</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Schermidore</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Seduto</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Saltatore</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Saluto</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>In ginocchio</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Candela</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Martello</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Coppa</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Candeliere</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Lampada da tavolo</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Teiera</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Manubrio</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Fionda</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Incudine</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Imbuto</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Campanella</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Sedia</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Ascia bipenne</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Ascia</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Spada</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Ombrello</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Pentolino</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Mattarello</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Letto</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Cacciavite</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Trapano</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Cartello stradale</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Stivale</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Tazza e piattino</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Stendardo</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Calice</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Bottiglia</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televisore</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Pala</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Coltello da cucina</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castello</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Faro</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Chiesa</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Fienile e silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Tendone del circo</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabbrica</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Grattacielo</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagoda</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chalet</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramide</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Tenda</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Igloo</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Trattore</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Mongolfiera</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Aereo</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Carro armato</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sottomarino</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tram</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Bulldozer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Razzo</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Escavatore</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Barca a vela</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Canoa</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Rimorchiatore</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Locomotiva</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Nave vichinga</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Piroscafo</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Camion</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Dirigibile</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Veliero</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Yacht</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Barchetta di carta</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Aereo di linea</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Auto da corsa</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Motoscafo</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Abete</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Cactus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Pianta in vaso</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulipano in vaso</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Fungo</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Albero</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Foglia</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Fermaporta</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Esagono lungo</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagono</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Palo d&apos;ancoraggio</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Palo a serratura</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Gagliardetto</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Cricchetto</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Bandiera strappata</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Picchi gemelli</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Pettine</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Cerniera lampo</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Ghiacciolo</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Dente di sega</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Albero nodoso</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Cunei impilati</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Frecce gemelle</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Timpano incrociato</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Muraglia a punte</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Scivolo biforcuto</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Pennacchio seghettato</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Blocco cornuto</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Freccia in picchiata</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Chiatta coronata</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Dardo piegato</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Traversa appuntita</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Braccio snodato</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Piolo alato</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Rocchetto con punta</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Ago della bussola</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Onda arricciata</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Rondone planante</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Zampa palmata</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Corvo ingobbito</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Cavalluccio marino ricurvo</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Rubinetto che gocciola</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Corona morsicata</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Razza planante</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Gancio storto</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Mano che indica</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Astore in picchiata</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Bue accovacciato</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Corvo svolazzante</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Rondone sfrecciante</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Camino frastagliato</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Lucertola rampicante</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Staffa</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Stivale che calcia</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Periscopio uncinato</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Fuso piegato</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Fiamma inclinata</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Muffola appuntita</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Becco di pappagallo</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Casetta per uccelli</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Airone crestato</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Freccia col camino</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Cresta arruffata</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Manovella</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Piedistallo ritorto</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Airone appollaiato</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Pino inclinato</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Penna d&apos;oca curva</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Palo intagliato</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Albero maestro spezzato</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Elmo spaccato</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Ramo nodoso</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Barra biforcuta</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Palo con sperone</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Chiave storta</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Pila dentellata</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Muffola che indica</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Mascella spalancata</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Palo a coda di rondine</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Ala frastagliata</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Trampolino da sci</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Corona spaccata</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Radice biforcuta</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Chiglia frastagliata</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Capanno a falda</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Sedile storto</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Elmo alato</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Frontone inclinato</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Chiatta con pinna</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Banderuola</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Frecce impilate</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Porta coronata</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Doccione accovacciato</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Pappagallo appollaiato</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Merlatura crollata</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Stufa panciuta</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Lepre all&apos;erta</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Chioccia</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Coda di rondine</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Periscopio piegato</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Blocchi in bilico</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Cartellino appeso</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Pesciolino guizzante</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Cassa col beccuccio</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Rombo in equilibrio</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Rampa cornuta</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Boomerang largo</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Falco appollaiato</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Salmone che salta</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Dardo piumato</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Apribottiglie</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Camino ondulato</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Blocco morsicato</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Bastione pendente</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Pilastro a zigzag</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Pantofola bassa</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Braccio di gru</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Zoccolo a gradino</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Berretto con visiera</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Cassa intaccata</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Piuma arruffata</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Cucitrice</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Germoglio nascente</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Palo biforcuto</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Doppio uncino</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Scudo spezzato</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Mestolo oscillante</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Manica a vento</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Bastone da pastore</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Periscopio</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Chiatta ormeggiata</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Muro diroccato</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Chela di granchio</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Collinetta col becco</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Cuneo col muso</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Tetto cornuto</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Bollitore inclinato</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Pedone inclinato</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Pilastro inclinato</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Tenda inclinata</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Leva obliqua</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Mestolo storto</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Tetto dentellato</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Dado col becco</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Zucca con la coda</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Paletta inclinata</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Girandola inclinata</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Sonaglio storto</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Rampa dentata</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Torre sbilenca</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Torcia inclinata</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Ala piegata</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Pedone tozzo</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Chiatta merlata</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Lumacone strisciante</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Sci inclinato</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Leggio inclinato</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Scalpello spaccato</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Filo a piombo</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Fuso dentellato</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Punta di freccia smussata</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Vela a gradini</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Canale in pendenza</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Sacco uncinato</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Lanterna intagliata</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Incudine cadente</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Scivolo</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Canale intaccato</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Cono intaccato</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Blocco ribaltato</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Becco storto</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Slitta con pinna</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Elmetto col sottogola</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Ciotola sbeccata</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Cassapanca appuntita</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Colomba appollaiata</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Balena assonnata</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Becco crestato</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Pantofola crestata</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Colonna con orecchie</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Nastro piegato</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Colonna serpentina</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Traghetto arenato</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Muffola che saluta</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Bocciolo spaccato</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Lanterna spaccata</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Camino cadente</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Guglia</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Paletto</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Tetto a uncino</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Lastra a coda di rondine</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Cappuccio inclinato</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Camino smussato</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Etichetta per bagagli</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Campanile scheggiato</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Nastro scivolante</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Vela frastagliata</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Gomito di tubo</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Scudo uncinato</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Doppio gagliardetto</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Spazzaneve</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Colonna morsicata</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Filone di pane</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Cuore sbilenco</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Sonaglio tozzo</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Pagaia a rombo</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Aquilone con coda</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Fermalibri inclinato</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Aquilone alla deriva</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Ventaglio chiuso</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Vassoio inclinato</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Asse inclinata</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Ciottolo appuntito</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Conchiglia avvolta</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Forme semplici</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Lettere e numeri</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Oggetti e attrezzi</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Edifici</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Barche e veicoli</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Forme convesse</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Forme difficili</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Percorso non trovato.
Verifica che il percorso indicato sia corretto.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Impossibile creare il file %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 non è un file di puzzle.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Memoria insufficiente per completare questo comando.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Un errore imprevisto ha interrotto questo comando.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Migliore: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Un modo nuovo!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figura attuale: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figure: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzle: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Partita: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versione 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 gennaio 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail:</translation>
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
        <translation>Sfoglia figure</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Gio&amp;ca</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figura precedente</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Figura successiva</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Puzzle predefinito</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Carica puzzle</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuovo puzzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Salva puzzle</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Aggiungi figura</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Aggiorna figura</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Elimina figura</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Attiva musica</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Attiva suoni</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Scegli aspetto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Altri prodotti</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Scrivi all&apos;autore</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Scegli puzzle</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Creazione guidata puzzle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Uscire da %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>La figura non esiste!
Usa la creazione guidata puzzle per modificare il puzzle.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Prima devi salvare il puzzle!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Ottimo lavoro!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Bel risultato!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Idea geniale!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Il puzzle %1 non esiste!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Il puzzle fornito con il gioco non è stato trovato in %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Al suo posto è stato iniziato un nuovo puzzle: crea le tue figure con la Creazione guidata puzzle.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Ripeti mossa</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Riposiziona pezzi</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Salvare le modifiche al puzzle %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Le figure aggiunte, aggiornate o eliminate andranno perse se non vengono salvate.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>L&apos;ultima volta il gioco è terminato con modifiche al puzzle %1 non salvate.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Ripristinarle? Se le scarti, andranno perse per sempre; se annulli, la domanda verrà riproposta al prossimo avvio.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Impossibile avviare un browser web. L&apos;indirizzo è:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Impossibile avviare un programma di posta. Scrivi a:
%1
Oggetto: %2</translation>
    </message>
</context>
</TS>
