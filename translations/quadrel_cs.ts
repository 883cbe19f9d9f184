<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Obrazce</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Nevyřešené</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Vyřešené</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Všechny série</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Hledat názvy a čísla</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Hledat čísla</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Zpět na obrazec %1, kde jste tento hlavolam opustili</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Vyřešeno %1 z %2</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (nápovědy)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, vyřešeno za %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, nevyřešeno</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>nalezené způsoby: %1 z %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Cikcak</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Blesk</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hák</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Vlajka</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Rozcestník</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Podnožka</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Dlouhý obdélník</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Zástrčka</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Široký lichoběžník</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Přívěsek</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Lichoběžník</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Rovnoběžník</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Krokev</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Kosočtverec</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Motýlek</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Stupínek</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Kosodélník</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Lavice</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Šestiúhelník</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Oblouk</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Schodiště</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Pravoúhlý trojúhelník</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Velký trojúhelník</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Písmeno E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>Písmeno G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Písmeno N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Písmeno Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Číslice 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Číslice 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Číslice 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Písmeno C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Písmeno U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Písmeno Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Písmeno T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Číslice 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Písmeno L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Písmeno J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Písmeno X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Písmeno R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>Písmeno M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Číslice 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Písmeno A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Písmeno S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Číslice 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Písmeno F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Písmeno H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Písmeno I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Písmeno K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Písmeno V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Písmeno P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Písmeno D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Srpek měsíce</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Znak větší než</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Cukrová hůlka</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Přesýpací hodiny</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Znak blesku</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Šipka nahoru</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Šipka Enter</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Koruna</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Hrot šípu</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Fajfka</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Žába</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurus</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Osel</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Liška</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Jelen</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Sedící kočka</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Orel</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Kráčející kočka</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Husa</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Velbloud</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Králík</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Kůň</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Labuť</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Mečoun</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Tuleň</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Netopýr</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Kočka s vyhrbeným hřbetem</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Želva</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Skalára</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Ležící kočka</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Slon</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Klokan</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Protahující se kočka</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Pták</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kočka</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Veverka</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Žirafa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Sova</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Kachna</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Medvěd</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Pes</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Tučňák</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Sedící pes</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Šnek</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Ryba</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Číšník</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Nosič</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Stoj na rukou</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Deštivý den</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Překážkář</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Chodec</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Strašák</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Fotbalista</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Bruslař</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Tanečník</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Nosič pochodně</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Tlačení</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Roztleskávačka</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Plavec</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Čtenář</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Běžec</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Lukostřelec</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Na židli</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Vzpěrač</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Lyžař</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Šermíř</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sezení</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Skokan</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Mávání</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Klečení</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Jóga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Svíčka</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Kladivo</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pohár</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Stůl</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Svícen</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Stolní lampa</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Čajová konvice</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Činka</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Prak</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Kovadlina</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Trychtýř</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Zvonek</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Židle</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Dvojitá sekera</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Sekera</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Meč</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Deštník</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Rendlík</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Váleček</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Postel</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Šroubovák</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Vrtačka</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Ukazatel</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Cylindr</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Bota</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Šálek s podšálkem</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Prapor</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Číše</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Láhev</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televize</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Lopata</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Tužka</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Kuchyňský nůž</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klíč</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Věž</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Hrad</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Dům</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Maják</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kostel</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Stodola se silem</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Cirkusový stan</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Továrna</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Mrakodrap</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagoda</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Horská chata</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramida</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Iglú</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Horkovzdušný balón</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Letadlo</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Ponorka</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tramvaj</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Buldozer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Raketa</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Bagr</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Plachetnice</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Kánoe</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Vrtulník</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Remorkér</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Lokomotiva</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Vikingská loď</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Parník</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Nákladní auto</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Vzducholoď</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Plachetní loď</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Jachta</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Papírová loďka</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Dopravní letadlo</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Závodní auto</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Motorový člun</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Jedle</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Kaktus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Rostlina v květináči</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulipán v květináči</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Houba</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Stolová hora</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Zarážka dveří</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Dlouhý šestiúhelník</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pětiúhelník</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Kotevní sloupek</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Sloupek s klíčovou dírkou</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Praporek</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Ráčna</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Roztrhaná vlajka</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Dvojité vrcholy</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Hřeben</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Zip</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Rampouch</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Pilový zub</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Uzlovitý stěžeň</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Navršené klíny</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Dvojice šipek</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Zkřížený štít</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Hradba s bodcem</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Rozeklaná skluzavka</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Zoubkovaný chochol</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Rohatý kvádr</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Padající šíp</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Korunovaný člun</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Složená šipka</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Špičatá příčka</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Kloubové rameno</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Okřídlený kolík</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Cívka s bodcem</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Střelka kompasu</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Zatočená vlna</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Plachtící rorýs</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Blanitá noha</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Shrbený havran</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Stočený mořský koník</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Kapající kohoutek</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Nakousnutá koruna</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Plachtící rejnok</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Zkroucený hák</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Ukazující ruka</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Střemhlavý jestřáb</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Přikrčený vůl</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Třepotající se vrána</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Mrštný rorýs</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Zubatý komín</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Šplhající ještěrka</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Konzola</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Kopající bota</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Zahnutý periskop</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Ohnuté vřeteno</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Šikmý plamen</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Špičatý palčák</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Papouščí zobák</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Ptačí budka</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Chocholatá volavka</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Šipka s komínem</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Rozčepýřený chochol</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Klika</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Zkroucený podstavec</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Sedící volavka</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Nakloněná borovice</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Zahnutý brk</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Sloupek se zářezem</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Roztříštěný stožár</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Rozštípnutá helma</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Sukovitá větev</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Rozeklané kormidlo</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Sloupek s ostruhou</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Ohnutý hasák</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Zubatý sloupec</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Ukazující palčák</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Otevřená čelist</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Vlaštovčí sloupek</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Zubaté křídlo</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Skokanský můstek</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Rozpolcená koruna</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Rozvětvený kořen</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Zubatý kýl</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Přístřešek</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Křivé sedátko</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Okřídlená přilba</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Nakloněná střecha</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Barka s ploutví</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Korouhev</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Naskládané šipky</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Korunovaná brána</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Přikrčený chrlič</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Sedící papoušek</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Pobořené cimbuří</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Břichatá kamna</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Ostražitý zajíc</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Kvočna na hnízdě</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Vlaštovčí ocas</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Zalomený periskop</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Padající kostky</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Visačka</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Mrštná střevle</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Bedna s výpustí</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Balancující kosočtverec</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Rohatá rampa</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Široký bumerang</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Sedící sokol</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Skákající losos</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Opeřená šipka</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Otvírák na láhve</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Vlnitý komín</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Nakousnutý kvádr</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Nakloněná bašta</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Klikatý pilíř</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Nízký pantofel</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Rameno jeřábu</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Stupňovitý sokl</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Kšiltovka</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Vroubkovaná bedna</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Načechrané pero</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Sešívačka</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Rašící výhonek</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Rozdvojený kůl</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Dvojité ostny</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Rozbitý štít</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Houpající se naběračka</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Větrný rukáv</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Pastýřská hůl</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Periskop</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Zakotvený člun</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Rozpadlá zeď</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Krabí klepeto</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Pahorek se zobákem</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Klín s čumákem</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Rohatá střecha</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Nakloněná konvice</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Nakloněný pěšec</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Nakloněný pilíř</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Šikmá markýza</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Šikmá páka</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Ohnutá naběračka</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Zubatá střecha</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Matice se zobákem</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Tykev s ocasem</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Nakloněná lopatka</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Nakloněný větrník</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Křivé chrastítko</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Zubatá rampa</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Pokřivená věž</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Nakloněná pochodeň</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Zalomené křídlo</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Zavalitý pěšec</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Zubatý člun</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Plazivý slimák</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Šikmá lyže</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Nakloněný pult</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Rozštípnuté dláto</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Olovnice</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Vroubkované vřeteno</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Tupý hrot šípu</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Stupňovitá plachta</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Svažité koryto</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Pytel s háčkem</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Zubatá lucerna</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Svěšená kovadlina</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Skluzavka</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Vroubkovaný skluz</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Vroubkovaný kornout</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Padající kostka</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Křivý zobák</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Sáně s ploutví</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Helma s páskem</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Otlučená mísa</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Špičatá truhla</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Sedící holubice</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Ospalá velryba</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Chocholatý zobák</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Chocholatý pantofel</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Sloupek s ušima</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Složená stuha</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Bublina</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Hadí sloup</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Uvízlý trajekt</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Mávající palčák</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Rozpuklé poupě</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Rozštípnutá lucerna</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Nahnutý komín</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Špička věže</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Kolík</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Zahnutá střecha</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Deska s vlaštovčím ocasem</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Šikmá kápě</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Zkosený komín</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Zavazadlová visačka</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Ulomená věžička</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Klouzavá stuha</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Zubatá plachta</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Trubkové koleno</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Štít s háčkem</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Dvojitý praporek</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Sněžný pluh</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Nakousnutý sloup</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Veka</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Nesouměrné srdce</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Zavalité chrastítko</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Kosočtverečné pádlo</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Drak s ocasem</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Nakloněná knižní zarážka</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Plující drak</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Složený vějíř</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Nakloněný tác</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Šikmé prkno</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Špičatý oblázek</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Stočená ulita</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Jednoduché tvary</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Písmena a číslice</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboly</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Zvířata</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Lidé</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Předměty a nástroje</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Budovy</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Lodě a vozidla</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Rostliny</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Konvexní tvary</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Obtížné tvary</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Cesta nebyla nalezena.
Ověřte, zda byla zadána správná cesta.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Hry</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Soubor %1 nelze otevřít.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Soubor %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 není soubor hlavolamu.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Pro dokončení tohoto příkazu není dost paměti.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Neočekávaná chyba ukončila tento příkaz.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navigace</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Nápověda %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Čas: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nový nejlepší čas!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Nejlepší: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Nový způsob!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Aktuální obrazec: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Obrazce: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Hlavolam: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Hra: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Verze 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7. ledna 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Web:</translation>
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
        <translation>Procházet obrazce</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>H&amp;rát</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Načíst hru</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Uložit hru</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Předchozí obrazec</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Další obrazec</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Výchozí hlavolam</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Načíst hlavolam</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nový hlavolam</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Uložit hlavolam</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Přidat obrazec</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Aktualizovat obrazec</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Smazat obrazec</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Zapnout hudbu</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Zapnout zvuky</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Vybrat vzhled</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Domovská stránka</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Další produkty</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Napsat autorovi</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Vybrat hlavolam</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Průvodce hlavolamy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Ukončit %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Obrazec neexistuje!
Upravte hlavolam pomocí průvodce hlavolamy.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Nejprve musíte uložit hlavolam!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Výborná práce!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Pěkný výsledek!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Chytrý nápad!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Hlavolam %1 neexistuje!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Hlavolam dodávaný se hrou nebyl nalezen v umístění %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Místo něj byl založen nový hlavolam: vytvořte si vlastní obrazce pomocí Průvodce hlavolamy.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Opakovat tah</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Vrátit dílky</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Chcete uložit změny v hlavolamu %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Obrazce, které jste přidali, aktualizovali nebo odstranili, budou ztraceny, pokud je neuložíte.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Hra naposledy skončila s neuloženými změnami v hlavolamu %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Chcete je obnovit? Pokud je zahodíte, budou nenávratně ztraceny; pokud zrušíte, budete se znovu dotázáni při příštím spuštění.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Nepodařilo se spustit webový prohlížeč. Adresa je:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Nepodařilo se spustit poštovní program. Napište prosím na:
%1
Předmět: %2</translation>
    </message>
</context>
</TS>
