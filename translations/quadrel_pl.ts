<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figury</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Nierozwiązane</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Wszystkie serie</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Szukaj nazw i numerów</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Szukaj numerów</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Wróć do figury %1, na której przerwano tę układankę</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Rozwiązano %1 z %2</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (podpowiedzi)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, rozwiązana w %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, nierozwiązana</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>znalezione sposoby: %1 z %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Zygzak</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Błyskawica</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hak</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flaga</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Drogowskaz</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Podnóżek</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Długi prostokąt</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Wtyczka</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Szeroki trapez</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Wisiorek</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Równoległobok</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Krokiew</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Muszka</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Romboid</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Ławka</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sześciokąt</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Schody</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Trójkąt prostokątny</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Duży trójkąt</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Litera E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>Litera G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Litera N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Litera Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cyfra 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cyfra 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cyfra 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Litera C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Litera U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Litera Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Litera T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Cyfra 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Litera L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Litera J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Litera X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Litera R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>Litera M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cyfra 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Litera A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Litera S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cyfra 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Litera F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Litera H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Litera I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Litera K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Litera V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Litera P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Litera D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Sierp księżyca</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Znak większości</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Laska cukrowa</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Klepsydra</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Piorun</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Strzałka Enter</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Korona</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Grot strzały</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Nuta</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Ptaszek</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Żaba</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinozaur</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Osioł</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Jeleń</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Siedzący kot</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Orzeł</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Idący kot</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gęś</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Wielbłąd</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Królik</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Koń</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Łabędź</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Miecznik</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foka</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Nietoperz</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Kot z wygiętym grzbietem</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Żółw</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Skalar</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Leżący kot</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Słoń</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangur</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Przeciągający się kot</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Ptak</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Wiewiórka</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Żyrafa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Sowa</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Kaczka</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Niedźwiedź</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingwin</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Siedzący pies</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Ślimak</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Ryba</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Kelner</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Tragarz</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Stanie na rękach</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Deszczowy dzień</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Płotkarz</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Piechur</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Strach na wróble</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Piłkarz</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Łyżwiarz</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Tancerz</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Niosący pochodnię</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Pchanie</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Cheerleaderka</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Pływak</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Czytelnik</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Biegacz</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Łucznik</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Na krześle</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Sztangista</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Narciarz</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Szermierz</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Siedzenie</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Skoczek</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Machanie</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Klęczenie</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Joga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Świeca</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Młotek</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Puchar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Stół</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Świecznik</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Lampa stołowa</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Czajniczek</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Hantla</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Proca</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Kowadło</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Lejek</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Krzesło</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Topór dwusieczny</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Siekiera</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Miecz</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Parasol</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Rondel</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Wałek</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Łóżko</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Śrubokręt</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Wiertarka</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Znak kierunku</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>But</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Filiżanka ze spodkiem</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Sztandar</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Kielich</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Butelka</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Telewizor</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Łopata</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Ołówek</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Nóż kuchenny</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Wieża</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Latarnia morska</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kościół</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Stodoła i silos</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Namiot cyrkowy</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabryka</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Wieżowiec</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagoda</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chata</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramida</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Namiot</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Igloo</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Balon na ogrzane powietrze</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Samolot</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Czołg</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Łódź podwodna</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tramwaj</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Spycharka</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakieta</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Koparka</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Żaglówka</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Kanu</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Holownik</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Lokomotywa</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Łódź wikingów</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Parowiec</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Ciężarówka</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Sterowiec</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Samochód</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Żaglowiec</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Jacht</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Papierowa łódka</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Samolot pasażerski</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Samochód wyścigowy</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Motorówka</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Choinka</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Kaktus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Roślina doniczkowa</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulipan w doniczce</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Grzyb</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Liść</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Odbojnik</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Długi sześciokąt</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pięciokąt</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Słupek kotwiczny</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Słupek z dziurką od klucza</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Proporczyk</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Zapadka</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Podarta flaga</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Bliźniacze szczyty</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Grzebień</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Zamek błyskawiczny</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Sopel</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Ząb piły</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Sękaty maszt</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Ułożone kliny</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Podwójna strzałka</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Skrzyżowany szczyt</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Kolczasty wał</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Rozwidlona zjeżdżalnia</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Ząbkowany pióropusz</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Rogaty klocek</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Spadająca strzała</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Koronowana barka</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Złożona strzałka</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Szpiczasta poprzeczka</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Przegubowe ramię</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Uskrzydlony kołek</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Szpula z kolcem</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Igła kompasu</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Zawijająca się fala</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Szybujący jerzyk</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Błoniasta łapa</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Zgarbiony kruk</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Zwinięty konik morski</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Cieknący kran</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Nadgryziona korona</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Szybująca płaszczka</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Skręcony hak</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Wskazująca dłoń</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Pikujący jastrząb</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Przyczajony wół</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Trzepocząca wrona</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Śmigający jerzyk</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Poszarpany komin</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Wspinająca się jaszczurka</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Wspornik</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Kopiący but</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Zakrzywiony peryskop</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Wygięte wrzeciono</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Przechylony płomień</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Spiczasta łapawica</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Papuzi dziób</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Budka lęgowa</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Czubata czapla</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Strzałka z kominem</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Nastroszony czub</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Korba</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Skręcony cokół</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Siedząca czapla</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Pochylona sosna</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Zgięte pióro</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Słupek z wycięciem</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Strzaskany maszt</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Rozłupany hełm</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Sękata gałąź</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Rozwidlony rumpel</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Słupek z ostrogą</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Wygięty klucz</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Ząbkowany stos</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Wskazująca rękawica</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Rozwarta szczęka</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Słupek z jaskółczym ogonem</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Poszarpane skrzydło</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Skocznia</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Pęknięta korona</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Rozwidlony korzeń</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Postrzępiony kil</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Przybudówka</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Krzywe siedzisko</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Skrzydlaty hełm</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Krzywy szczyt</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Barka z płetwą</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Wiatrowskaz</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Piętrowe strzałki</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Koronowana brama</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Przyczajony gargulec</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Siedząca papuga</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Zburzony blank</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Piecyk koza</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Czujny zając</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Kwoka na gnieździe</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Jaskółczy ogon</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Zgięty peryskop</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Spadające klocki</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Wisząca metka</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Śmigająca płotka</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Skrzynia z dziobkiem</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Balansujący romb</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Rogata rampa</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Szeroki bumerang</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Siedzący sokół</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Skaczący łosoś</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Opierzona lotka</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Otwieracz do butelek</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Falisty komin</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Nadgryziony klocek</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Pochylony bastion</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Zygzakowaty filar</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Płaski kapeć</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Ramię dźwigu</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Schodkowy cokół</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Czapka z daszkiem</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Nacięta skrzynia</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Nastroszone pióro</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Zszywacz</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Kiełkujący pęd</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Rozwidlony słup</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Podwójny zadzior</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Pęknięta tarcza</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Kołysząca się chochla</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Rękaw wiatrowy</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Pasterski kij</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Peryskop</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Zacumowana barka</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Zrujnowany mur</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Szczypce kraba</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Pagórek z dziobem</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Klin z pyskiem</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Rogaty dach</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Przechylony czajnik</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Pochylony pionek</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Przechylony filar</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Skośna markiza</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Skośna dźwignia</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Wygięta chochla</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Ząbkowany dach</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Nakrętka z dziobem</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Tykwa z ogonkiem</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Przechylona szufelka</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Przechylony wiatraczek</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Krzywa grzechotka</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Zębata rampa</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Krzywa wieża</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Przechylona pochodnia</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Zgięte skrzydło</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Krępy pionek</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Zębata barka</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Pełzający pomrów</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Ukośna narta</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Przechylony pulpit</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Rozszczepione dłuto</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Pion murarski</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Karbowane wrzeciono</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Tępy grot</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Schodkowy żagiel</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Pochyłe koryto</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Worek z haczykiem</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Wyszczerbiona latarnia</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Opadające kowadło</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Zjeżdżalnia</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Nacięta rynna</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Nacięty rożek</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Spadający klocek</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Krzywy dziób</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Sanki z płetwą</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Hełm z paskiem</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Wyszczerbiona miska</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Szpiczasta skrzynia</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Siedząca gołębica</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Senny wieloryb</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Czubaty dziób</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Kapeć z grzebieniem</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Słupek z uszami</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Złożona wstążka</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Dymek</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Wężowa kolumna</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Osiadły prom</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Machająca rękawiczka</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Pęknięty pąk</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Rozłupana latarnia</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Przekrzywiony komin</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Iglica</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Palik</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Zakrzywiony dach</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Płyta z jaskółczym ogonem</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Skośny kaptur</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Ścięty komin</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Przywieszka bagażowa</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Wyszczerbiona iglica</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Sunąca wstęga</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Postrzępiony żagiel</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Kolanko rurowe</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Tarcza z haczykiem</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Podwójny proporczyk</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Pług śnieżny</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Nadgryziona kolumna</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Podłużny bochenek</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Krzywe serce</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Pękata grzechotka</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Rombowe wiosło</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Latawiec z ogonem</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Przechylona podpórka</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Dryfujący latawiec</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Złożony wachlarz</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Przechylona taca</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Ukośna deska</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Szpiczasty kamyk</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Zwinięta muszla</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Proste kształty</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Litery i cyfry</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Zwierzęta</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Ludzie</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Przedmioty i narzędzia</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Budynki</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Łodzie i pojazdy</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Rośliny</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Kształty wypukłe</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Trudne kształty</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Nie znaleziono ścieżki.
Sprawdź, czy podano poprawną ścieżkę.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Nie można utworzyć pliku %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 nie jest plikiem układanki.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Za mało pamięci, aby dokończyć to polecenie.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Nieoczekiwany błąd przerwał to polecenie.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Pomoc</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nowy najlepszy czas!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Najlepszy: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Nowy sposób!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Bieżąca figura: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figury: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Układanka: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Gra: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Wersja 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 stycznia 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Strona:</translation>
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
        <translation>Przeglądaj figury</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>G&amp;raj</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Wczytaj grę</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Poprzednia figura</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Następna figura</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Domyślna układanka</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Wczytaj układankę</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nowa układanka</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Zapisz układankę</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Dodaj figurę</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Aktualizuj figurę</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Usuń figurę</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Włącz muzykę</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Włącz dźwięki</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Wybierz skórkę</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Inne produkty</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Napisz do autora</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Wybierz układankę</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Kreator układanek</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Zakończyć %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>Figura nie istnieje!
Użyj kreatora układanek, aby edytować układankę.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Najpierw musisz zapisać układankę!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Świetna robota!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Niezły wynik!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Sprytny pomysł!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>Układanka %1 nie istnieje!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>Nie znaleziono układanki dołączonej do gry w lokalizacji %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Zamiast niej rozpoczęto nową układankę: utwórz własne figury za pomocą Kreatora układanek.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Ponów ruch</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Przywróć elementy</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Czy zapisać zmiany w układance %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Dodane, zaktualizowane lub usunięte figury zostaną utracone, jeśli ich nie zapiszesz.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Ostatnio gra zakończyła się z niezapisanymi zmianami w układance %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Czy je przywrócić? Jeśli je odrzucisz, zostaną utracone na zawsze; jeśli anulujesz, pytanie pojawi się ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej. Adres:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Nie udało się uruchomić programu pocztowego. Napisz na adres:
%1
Temat: %2</translation>
    </message>
</context>
</TS>
