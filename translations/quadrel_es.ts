<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Sin resolver</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resueltas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Todas las series</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Buscar nombres y números</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Buscar números</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Volver a la figura %1, donde dejó este puzle</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resueltas</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (pistas)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, resuelta en %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, sin resolver</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>formas halladas: %1 de %2</translation>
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
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Poste indicador</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Reposapiés</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Rectángulo largo</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Enchufe</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Trapecio ancho</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Colgante</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Cheurón</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Pajarita</translation>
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
        <translation>Banco</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Triángulo rectángulo</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Triángulo grande</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Letra E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>Letra G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Letra N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Letra Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Número 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Número 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Número 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Letra C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Letra U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Letra Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Letra T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Número 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Letra L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Letra J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Letra X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Letra R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>Letra M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Letra A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Letra S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Letra F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Letra H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Letra I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Letra K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Letra V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Letra P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Letra D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Luna creciente</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Signo mayor que</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Bastón de caramelo</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Reloj de arena</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Relámpago</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Flecha hacia arriba</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Flecha de retorno</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Punta de flecha</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Nota musical</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Visto</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Rana</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurio</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Burro</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Zorro</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Ciervo</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Gato sentado</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Águila</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Gato caminando</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Camello</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cisne</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Pez espada</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Murciélago</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Gato arqueado</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tortuga</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Pez ángel</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Gato tumbado</translation>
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
        <translation>Gato estirándose</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Pájaro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Ardilla</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Jirafa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Búho</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Pato</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Oso</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingüino</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Perro sentado</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Pez</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Camarero</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Porteador</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Parada de manos</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Día de lluvia</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Vallista</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Caminante</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Espantapájaros</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Futbolista</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Patinador</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Bailarín</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Portador de la antorcha</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Empujando</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Animadora</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Nadador</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Corredor</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Arquero</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>En la silla</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Levantador de pesas</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Esquiador</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Esgrimista</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sentado</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Saltador</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Saludo</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>De rodillas</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Vela</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Martillo</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Candelero</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Lámpara de mesa</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Tetera</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Mancuerna</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Tirachinas</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Yunque</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Embudo</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Campanilla</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Silla</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Hacha doble</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Hacha</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Espada</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Paraguas</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Cazo</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Cama</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Destornillador</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Taladro</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Señal de dirección</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Sombrero de copa</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Bota</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Taza y platillo</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Estandarte</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Copa</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Botella</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televisor</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Pala</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Cuchillo de cocina</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Llave</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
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
        <translation>Iglesia</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Granero y silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Carpa de circo</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Rascacielos</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagoda</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chalé</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Tienda de campaña</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Iglú</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tractor</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Globo aerostático</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tanque</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Submarino</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Tranvía</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Bulldozer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Excavadora</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Velero</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Canoa</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Remolcador</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Locomotora</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobús</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Barco vikingo</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Barco de vapor</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Camión</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Dirigible</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Barco de vela</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Yate</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Barco de papel</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Avión de pasajeros</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Coche de carreras</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Lancha motora</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Abeto</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Cactus</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Planta en maceta</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulipán en maceta</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Meseta</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Tope de puerta</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Hexágono largo</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Poste de anclaje</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Poste con cerradura</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Banderín</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Trinquete</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Bandera rota</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Tótem</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Picos gemelos</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Peine</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Cremallera</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Carámbano</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Diente de sierra</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>Mástil nudoso</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>Cuñas apiladas</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>Flechas gemelas</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>Hastial cruzado</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>Muralla con púas</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>Tobogán bifurcado</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>Penacho aserrado</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>Bloque con cuernos</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>Flecha en picado</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>Barcaza coronada</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>Dardo plegado</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>Travesaño puntiagudo</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>Brazo articulado</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>Estaca alada</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>Carrete con púa</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>Aguja de brújula</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>Ola rizada</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>Vencejo planeando</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>Pata palmeada</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>Cuervo encorvado</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>Caballito de mar curvado</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>Grifo que gotea</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>Corona mordida</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>Raya planeadora</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>Gancho torcido</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>Mano que señala</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>Azor en picado</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>Buey agazapado</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>Cuervo aleteando</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>Vencejo veloz</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>Chimenea dentada</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>Lagartija trepadora</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Escuadra</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>Bota pateando</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>Periscopio ganchudo</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>Huso doblado</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>Llama inclinada</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>Manopla puntiaguda</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>Pico de loro</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>Pajarera</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>Garza crestada</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>Flecha con chimenea</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>Cresta erizada</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>Manivela</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>Pedestal torcido</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>Garza posada</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>Pino inclinado</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>Pluma curvada</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Poste con muesca</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>Mástil astillado</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>Casco partido</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>Rama nudosa</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>Caña bifurcada</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>Poste con espolón</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>Llave inglesa torcida</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>Pila dentada</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>Manopla que señala</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>Mandíbula abierta</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>Poste en cola de milano</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>Ala dentada</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>Trampolín de esquí</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>Corona partida</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>Raíz bifurcada</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>Quilla dentada</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>Cobertizo</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>Asiento torcido</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>Casco alado</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>Hastial inclinado</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>Barcaza con aleta</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>Veleta</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>Flechas apiladas</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>Puerta coronada</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>Gárgola agazapada</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>Loro posado</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>Almena rota</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>Estufa panzuda</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>Liebre alerta</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>Gallina clueca</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>Cola de golondrina</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>Periscopio acodado</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>Bloques cayendo</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>Etiqueta colgante</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>Pececillo veloz</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>Caja con caño</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>Rombo en equilibrio</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>Rampa con cuernos</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>Bumerán ancho</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>Halcón posado</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>Salmón saltarín</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>Dardo emplumado</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Abrebotellas</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>Chimenea ondulada</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>Bloque mordido</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>Bastión inclinado</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>Pilar en zigzag</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>Pantufla baja</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>Brazo de grúa</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>Zócalo escalonado</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>Gorra de visera</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>Caja mellada</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>Pluma erizada</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>Grapadora</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>Brote naciente</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>Poste bifurcado</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>Púas gemelas</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>Escudo roto</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>Cucharón oscilante</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>Manga de viento</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>Cayado</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>Periscopio</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>Barcaza amarrada</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>Muro derruido</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>Pinza de cangrejo</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>Montículo con pico</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>Cuña con hocico</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>Tejado con cuerno</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>Tetera inclinada</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>Peón inclinado</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>Pilar inclinado</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>Toldo inclinado</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>Palanca inclinada</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>Cucharón torcido</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>Tejado dentado</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>Tuerca con pico</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>Calabaza con cola</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>Recogedor inclinado</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>Molinillo inclinado</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>Sonajero torcido</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>Rampa dentada</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>Torre torcida</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>Antorcha inclinada</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>Ala doblada</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>Peón robusto</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>Barcaza dentada</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>Babosa reptante</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>Esquí inclinado</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>Atril inclinado</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>Cincel partido</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>Plomada</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>Huso dentado</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>Punta de flecha roma</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>Vela escalonada</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>Canal en pendiente</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>Saco con gancho</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>Farol con muesca</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>Yunque caído</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>Tobogán</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>Rampa con muesca</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>Cucurucho mellado</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>Bloque volcado</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>Pico torcido</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>Trineo con aleta</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>Casco con correa</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>Cuenco desportillado</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>Arcón puntiagudo</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>Paloma posada</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>Ballena dormilona</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>Pico con cresta</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>Zapatilla con cresta</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>Columna con orejas</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>Cinta doblada</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>Bocadillo</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>Columna serpentina</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>Ferry varado</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>Manopla saludando</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>Capullo abierto</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>Farol partido</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>Chimenea ladeada</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Aguja</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>Tejado en gancho</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>Losa en cola de milano</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>Capucha inclinada</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>Chimenea biselada</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>Etiqueta de equipaje</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>Campanario mellado</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>Cinta deslizante</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>Vela dentada</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>Codo de tubería</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>Escudo con gancho</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>Doble banderín</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>Quitanieves</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>Columna mordida</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>Barra de pan</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>Corazón ladeado</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>Sonajero rechoncho</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>Pala de rombo</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>Cometa con cola</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>Sujetalibros inclinado</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>Cometa a la deriva</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>Abanico plegado</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>Bandeja inclinada</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>Tablón inclinado</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>Guijarro puntiagudo</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>Concha enroscada</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Formas simples</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letras y números</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Objetos y herramientas</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Edificios</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Barcos y vehículos</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Formas convexas</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Formas difíciles</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
No se encuentra la ruta.
Compruebe que la ruta indicada es correcta.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 no es un archivo de puzle.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>No hay memoria suficiente para completar esta orden.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Un error inesperado interrumpió esta orden.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>¡Nuevo mejor tiempo!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Mejor: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>¡Una forma nueva!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figura actual: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuras: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzle: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Partida: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versión 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 de enero de 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Página web:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Explorar figuras</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>J&amp;ugar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figura anterior</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Figura siguiente</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Puzle predeterminado</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Cargar puzle</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuevo puzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Guardar puzle</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Añadir figura</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Actualizar figura</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Eliminar figura</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Activar música</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Seleccionar aspecto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Otros productos</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Seleccionar puzle</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Asistente de puzles</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>¿Salir de %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>¡La figura no existe!
Use el asistente de puzles para editar el puzle.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>¿%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>¡Primero debe guardar el puzle!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>¡Excelente trabajo!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>¡Buen resultado!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>¡Idea ingeniosa!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>¡El puzle %1 no existe!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>No se encontró el puzle que acompaña al juego en %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>En su lugar se ha empezado un puzle nuevo: cree sus propias figuras con el Asistente de puzles.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Deshacer movimiento</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Rehacer movimiento</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Restablecer piezas</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>¿Desea guardar los cambios del puzle %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>Las figuras que ha añadido, actualizado o eliminado se perderán si no las guarda.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>La última vez el juego terminó con cambios sin guardar en el puzle %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>¿Desea restaurarlos? Si los descarta, se perderán para siempre; si cancela, se le volverá a preguntar en el próximo inicio.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>No se pudo iniciar ningún navegador web. La dirección es:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>No se pudo iniciar ningún programa de correo. Escriba a:
%1
Asunto: %2</translation>
    </message>
</context>
</TS>
