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
        <source>Pencil pointing up</source>
        <translation>Matita verso l&apos;alto</translation>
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
        <source>Rocket flying up and left</source>
        <translation>Razzo in volo verso l&apos;alto a sinistra</translation>
    </message>
    <message>
        <source>Rocket flying up and right</source>
        <translation>Razzo in volo verso l&apos;alto a destra</translation>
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
        <source>Rocket flying left</source>
        <translation>Razzo in volo verso sinistra</translation>
    </message>
    <message>
        <source>Rocket flying right</source>
        <translation>Razzo in volo verso destra</translation>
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
        <source>Long Rectangle turned 90°</source>
        <translation>Rettangolo lungo ruotato di 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 90°</source>
        <translation>Trapezio largo ruotato di 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 180°</source>
        <translation>Trapezio largo ruotato di 180°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 270°</source>
        <translation>Trapezio largo ruotato di 270°</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Trapezoid turned 90°</source>
        <translation>Trapezio ruotato di 90°</translation>
    </message>
    <message>
        <source>Trapezoid turned 180°</source>
        <translation>Trapezio ruotato di 180°</translation>
    </message>
    <message>
        <source>Trapezoid turned 270°</source>
        <translation>Trapezio ruotato di 270°</translation>
    </message>
    <message>
        <source>Parallelogram turned 90°</source>
        <translation>Parallelogramma ruotato di 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 45°</source>
        <translation>Trapezio largo ruotato di 45°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 135°</source>
        <translation>Trapezio largo ruotato di 135°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 225°</source>
        <translation>Trapezio largo ruotato di 225°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 315°</source>
        <translation>Trapezio largo ruotato di 315°</translation>
    </message>
    <message>
        <source>Pentagon turned 45°</source>
        <translation>Pentagono ruotato di 45°</translation>
    </message>
    <message>
        <source>Pentagon turned 135°</source>
        <translation>Pentagono ruotato di 135°</translation>
    </message>
    <message>
        <source>Pentagon turned 225°</source>
        <translation>Pentagono ruotato di 225°</translation>
    </message>
    <message>
        <source>Pentagon turned 315°</source>
        <translation>Pentagono ruotato di 315°</translation>
    </message>
    <message>
        <source>Rhomboid turned 45°</source>
        <translation>Romboide ruotato di 45°</translation>
    </message>
    <message>
        <source>Rhomboid turned 135°</source>
        <translation>Romboide ruotato di 135°</translation>
    </message>
    <message>
        <source>Trapezoid turned 45°</source>
        <translation>Trapezio ruotato di 45°</translation>
    </message>
    <message>
        <source>Trapezoid turned 135°</source>
        <translation>Trapezio ruotato di 135°</translation>
    </message>
    <message>
        <source>Trapezoid turned 225°</source>
        <translation>Trapezio ruotato di 225°</translation>
    </message>
    <message>
        <source>Trapezoid turned 315°</source>
        <translation>Trapezio ruotato di 315°</translation>
    </message>
    <message>
        <source>Rhomboid turned 90°</source>
        <translation>Romboide ruotato di 90°</translation>
    </message>
    <message>
        <source>Hexagon turned 90°</source>
        <translation>Esagono ruotato di 90°</translation>
    </message>
    <message>
        <source>Long Rectangle turned 45°</source>
        <translation>Rettangolo lungo ruotato di 45°</translation>
    </message>
    <message>
        <source>Long Rectangle turned 135°</source>
        <translation>Rettangolo lungo ruotato di 135°</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Fermaporta</translation>
    </message>
    <message>
        <source>Big Triangle turned 45°</source>
        <translation>Triangolo grande ruotato di 45°</translation>
    </message>
    <message>
        <source>Big Triangle turned 135°</source>
        <translation>Triangolo grande ruotato di 135°</translation>
    </message>
    <message>
        <source>Big Triangle turned 315°</source>
        <translation>Triangolo grande ruotato di 315°</translation>
    </message>
    <message>
        <source>Big Triangle turned 90°</source>
        <translation>Triangolo grande ruotato di 90°</translation>
    </message>
    <message>
        <source>Big Triangle turned 270°</source>
        <translation>Triangolo grande ruotato di 270°</translation>
    </message>
    <message>
        <source>Parallelogram turned 45°</source>
        <translation>Parallelogramma ruotato di 45°</translation>
    </message>
    <message>
        <source>Parallelogram turned 135°</source>
        <translation>Parallelogramma ruotato di 135°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 45°</source>
        <translation>Esagono lungo ruotato di 45°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 135°</source>
        <translation>Esagono lungo ruotato di 135°</translation>
    </message>
    <message>
        <source>Hexagon turned 45°</source>
        <translation>Esagono ruotato di 45°</translation>
    </message>
    <message>
        <source>Hexagon turned 135°</source>
        <translation>Esagono ruotato di 135°</translation>
    </message>
    <message>
        <source>Pentagon turned 90°</source>
        <translation>Pentagono ruotato di 90°</translation>
    </message>
    <message>
        <source>Pentagon turned 180°</source>
        <translation>Pentagono ruotato di 180°</translation>
    </message>
    <message>
        <source>Pentagon turned 270°</source>
        <translation>Pentagono ruotato di 270°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 90°</source>
        <translation>Esagono lungo ruotato di 90°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 180°</source>
        <translation>Esagono lungo ruotato di 180°</translation>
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
        <source>Anchor Post turned 90°</source>
        <translation>Palo d&apos;ancoraggio ruotato di 90°</translation>
    </message>
    <message>
        <source>Anchor Post turned 180°</source>
        <translation>Palo d&apos;ancoraggio ruotato di 180°</translation>
    </message>
    <message>
        <source>Anchor Post turned 270°</source>
        <translation>Palo d&apos;ancoraggio ruotato di 270°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 90°</source>
        <translation>Palo a serratura ruotato di 90°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 180°</source>
        <translation>Palo a serratura ruotato di 180°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 270°</source>
        <translation>Palo a serratura ruotato di 270°</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Gagliardetto</translation>
    </message>
    <message>
        <source>Pennant turned 90°</source>
        <translation>Gagliardetto ruotato di 90°</translation>
    </message>
    <message>
        <source>Pennant turned 180°</source>
        <translation>Gagliardetto ruotato di 180°</translation>
    </message>
    <message>
        <source>Pennant turned 270°</source>
        <translation>Gagliardetto ruotato di 270°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 45°</source>
        <translation>Palo a serratura ruotato di 45°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 135°</source>
        <translation>Palo a serratura ruotato di 135°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 225°</source>
        <translation>Palo a serratura ruotato di 225°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 315°</source>
        <translation>Palo a serratura ruotato di 315°</translation>
    </message>
    <message>
        <source>Leaning Totem</source>
        <translation>Totem inclinato</translation>
    </message>
    <message>
        <source>Totem turned 45°</source>
        <translation>Totem ruotato di 45°</translation>
    </message>
    <message>
        <source>Totem turned 135°</source>
        <translation>Totem ruotato di 135°</translation>
    </message>
    <message>
        <source>Totem turned 225°</source>
        <translation>Totem ruotato di 225°</translation>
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
        <source>Torn Flag turned 90°</source>
        <translation>Bandiera strappata ruotata di 90°</translation>
    </message>
    <message>
        <source>Torn Flag turned 180°</source>
        <translation>Bandiera strappata ruotata di 180°</translation>
    </message>
    <message>
        <source>Torn Flag turned 270°</source>
        <translation>Bandiera strappata ruotata di 270°</translation>
    </message>
    <message>
        <source>Totem turned 90°</source>
        <translation>Totem ruotato di 90°</translation>
    </message>
    <message>
        <source>Totem turned 180°</source>
        <translation>Totem ruotato di 180°</translation>
    </message>
    <message>
        <source>Totem turned 270°</source>
        <translation>Totem ruotato di 270°</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Picchi gemelli</translation>
    </message>
    <message>
        <source>Twin Peaks turned 45°</source>
        <translation>Picchi gemelli ruotati di 45°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 90°</source>
        <translation>Picchi gemelli ruotati di 90°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 135°</source>
        <translation>Picchi gemelli ruotati di 135°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 180°</source>
        <translation>Picchi gemelli ruotati di 180°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 225°</source>
        <translation>Picchi gemelli ruotati di 225°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 270°</source>
        <translation>Picchi gemelli ruotati di 270°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 315°</source>
        <translation>Picchi gemelli ruotati di 315°</translation>
    </message>
    <message>
        <source>Anchor Post turned 45°</source>
        <translation>Palo d&apos;ancoraggio ruotato di 45°</translation>
    </message>
    <message>
        <source>Anchor Post turned 135°</source>
        <translation>Palo d&apos;ancoraggio ruotato di 135°</translation>
    </message>
    <message>
        <source>Anchor Post turned 225°</source>
        <translation>Palo d&apos;ancoraggio ruotato di 225°</translation>
    </message>
    <message>
        <source>Anchor Post turned 315°</source>
        <translation>Palo d&apos;ancoraggio ruotato di 315°</translation>
    </message>
    <message>
        <source>Torn Flag turned 45°</source>
        <translation>Bandiera strappata ruotata di 45°</translation>
    </message>
    <message>
        <source>Torn Flag turned 135°</source>
        <translation>Bandiera strappata ruotata di 135°</translation>
    </message>
    <message>
        <source>Torn Flag turned 225°</source>
        <translation>Bandiera strappata ruotata di 225°</translation>
    </message>
    <message>
        <source>Torn Flag turned 315°</source>
        <translation>Bandiera strappata ruotata di 315°</translation>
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
        <source>Tilted Zipper</source>
        <translation>Cerniera lampo inclinata</translation>
    </message>
    <message>
        <source>Comb turned 90°</source>
        <translation>Pettine ruotato di 90°</translation>
    </message>
    <message>
        <source>Comb turned 180°</source>
        <translation>Pettine ruotato di 180°</translation>
    </message>
    <message>
        <source>Comb turned 270°</source>
        <translation>Pettine ruotato di 270°</translation>
    </message>
    <message>
        <source>Zipper turned 45°</source>
        <translation>Cerniera lampo ruotata di 45°</translation>
    </message>
    <message>
        <source>Zipper turned 90°</source>
        <translation>Cerniera lampo ruotata di 90°</translation>
    </message>
    <message>
        <source>Zipper turned 135°</source>
        <translation>Cerniera lampo ruotata di 135°</translation>
    </message>
    <message>
        <source>Zipper turned 180°</source>
        <translation>Cerniera lampo ruotata di 180°</translation>
    </message>
    <message>
        <source>Zipper turned 225°</source>
        <translation>Cerniera lampo ruotata di 225°</translation>
    </message>
    <message>
        <source>Zipper turned 270°</source>
        <translation>Cerniera lampo ruotata di 270°</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Ghiacciolo</translation>
    </message>
    <message>
        <source>Leaning Sawtooth</source>
        <translation>Dente di sega inclinato</translation>
    </message>
    <message>
        <source>Sawtooth turned 135°</source>
        <translation>Dente di sega ruotato di 135°</translation>
    </message>
    <message>
        <source>Sawtooth turned 225°</source>
        <translation>Dente di sega ruotato di 225°</translation>
    </message>
    <message>
        <source>Sawtooth turned 315°</source>
        <translation>Dente di sega ruotato di 315°</translation>
    </message>
    <message>
        <source>Comb turned 45°</source>
        <translation>Pettine ruotato di 45°</translation>
    </message>
    <message>
        <source>Comb turned 135°</source>
        <translation>Pettine ruotato di 135°</translation>
    </message>
    <message>
        <source>Comb turned 225°</source>
        <translation>Pettine ruotato di 225°</translation>
    </message>
    <message>
        <source>Comb turned 315°</source>
        <translation>Pettine ruotato di 315°</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Dente di sega</translation>
    </message>
    <message>
        <source>Sawtooth turned 90°</source>
        <translation>Dente di sega ruotato di 90°</translation>
    </message>
    <message>
        <source>Sawtooth turned 180°</source>
        <translation>Dente di sega ruotato di 180°</translation>
    </message>
    <message>
        <source>Sawtooth turned 270°</source>
        <translation>Dente di sega ruotato di 270°</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Staffa</translation>
    </message>
    <message>
        <source>Bracket turned 90°</source>
        <translation>Staffa ruotata di 90°</translation>
    </message>
    <message>
        <source>Bracket turned 180°</source>
        <translation>Staffa ruotata di 180°</translation>
    </message>
    <message>
        <source>Bracket turned 270°</source>
        <translation>Staffa ruotata di 270°</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Palo intagliato</translation>
    </message>
    <message>
        <source>Notched Post turned 90°</source>
        <translation>Palo intagliato ruotato di 90°</translation>
    </message>
    <message>
        <source>Notched Post turned 180°</source>
        <translation>Palo intagliato ruotato di 180°</translation>
    </message>
    <message>
        <source>Notched Post turned 270°</source>
        <translation>Palo intagliato ruotato di 270°</translation>
    </message>
    <message>
        <source>Ratchet turned 90°</source>
        <translation>Cricchetto ruotato di 90°</translation>
    </message>
    <message>
        <source>Ratchet turned 180°</source>
        <translation>Cricchetto ruotato di 180°</translation>
    </message>
    <message>
        <source>Ratchet turned 270°</source>
        <translation>Cricchetto ruotato di 270°</translation>
    </message>
    <message>
        <source>Notched Post turned 45°</source>
        <translation>Palo intagliato ruotato di 45°</translation>
    </message>
    <message>
        <source>Notched Post turned 135°</source>
        <translation>Palo intagliato ruotato di 135°</translation>
    </message>
    <message>
        <source>Notched Post turned 225°</source>
        <translation>Palo intagliato ruotato di 225°</translation>
    </message>
    <message>
        <source>Notched Post turned 315°</source>
        <translation>Palo intagliato ruotato di 315°</translation>
    </message>
    <message>
        <source>Ratchet turned 45°</source>
        <translation>Cricchetto ruotato di 45°</translation>
    </message>
    <message>
        <source>Ratchet turned 135°</source>
        <translation>Cricchetto ruotato di 135°</translation>
    </message>
    <message>
        <source>Ratchet turned 225°</source>
        <translation>Cricchetto ruotato di 225°</translation>
    </message>
    <message>
        <source>Ratchet turned 315°</source>
        <translation>Cricchetto ruotato di 315°</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Apribottiglie</translation>
    </message>
    <message>
        <source>Pennant turned 45°</source>
        <translation>Gagliardetto ruotato di 45°</translation>
    </message>
    <message>
        <source>Pennant turned 135°</source>
        <translation>Gagliardetto ruotato di 135°</translation>
    </message>
    <message>
        <source>Pennant turned 225°</source>
        <translation>Gagliardetto ruotato di 225°</translation>
    </message>
    <message>
        <source>Pennant turned 315°</source>
        <translation>Gagliardetto ruotato di 315°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 90°</source>
        <translation>Apribottiglie ruotato di 90°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 180°</source>
        <translation>Apribottiglie ruotato di 180°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 270°</source>
        <translation>Apribottiglie ruotato di 270°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 45°</source>
        <translation>Apribottiglie ruotato di 45°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 135°</source>
        <translation>Apribottiglie ruotato di 135°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 225°</source>
        <translation>Apribottiglie ruotato di 225°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 315°</source>
        <translation>Apribottiglie ruotato di 315°</translation>
    </message>
    <message>
        <source>Icicle turned 90°</source>
        <translation>Ghiacciolo ruotato di 90°</translation>
    </message>
    <message>
        <source>Icicle turned 180°</source>
        <translation>Ghiacciolo ruotato di 180°</translation>
    </message>
    <message>
        <source>Icicle turned 270°</source>
        <translation>Ghiacciolo ruotato di 270°</translation>
    </message>
    <message>
        <source>Icicle turned 45°</source>
        <translation>Ghiacciolo ruotato di 45°</translation>
    </message>
    <message>
        <source>Icicle turned 135°</source>
        <translation>Ghiacciolo ruotato di 135°</translation>
    </message>
    <message>
        <source>Icicle turned 225°</source>
        <translation>Ghiacciolo ruotato di 225°</translation>
    </message>
    <message>
        <source>Icicle turned 315°</source>
        <translation>Ghiacciolo ruotato di 315°</translation>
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
        <source>Spire turned 90°</source>
        <translation>Guglia ruotata di 90°</translation>
    </message>
    <message>
        <source>Spire turned 270°</source>
        <translation>Guglia ruotata di 270°</translation>
    </message>
    <message>
        <source>Leaning Spire</source>
        <translation>Guglia inclinata</translation>
    </message>
    <message>
        <source>Slanted Bracket</source>
        <translation>Staffa inclinata</translation>
    </message>
    <message>
        <source>Bracket turned 135°</source>
        <translation>Staffa ruotata di 135°</translation>
    </message>
    <message>
        <source>Bracket turned 225°</source>
        <translation>Staffa ruotata di 225°</translation>
    </message>
    <message>
        <source>Bracket turned 315°</source>
        <translation>Staffa ruotata di 315°</translation>
    </message>
    <message>
        <source>Spire turned 135°</source>
        <translation>Guglia ruotata di 135°</translation>
    </message>
    <message>
        <source>Spire turned 225°</source>
        <translation>Guglia ruotata di 225°</translation>
    </message>
    <message>
        <source>Spire turned 315°</source>
        <translation>Guglia ruotata di 315°</translation>
    </message>
    <message>
        <source>Stake turned 45°</source>
        <translation>Paletto ruotato di 45°</translation>
    </message>
    <message>
        <source>Stake turned 135°</source>
        <translation>Paletto ruotato di 135°</translation>
    </message>
    <message>
        <source>Stake turned 225°</source>
        <translation>Paletto ruotato di 225°</translation>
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
